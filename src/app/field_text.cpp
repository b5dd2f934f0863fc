// The play field in words, for screen readers and speech.
#include "app/field_text.h"

#include "keyboard/keyboard_layout_map.h"
#include "platform/cp1252.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {
// The field's texts are the game's: translated in its context, which lupdate
// reads from the declaration.
struct FieldTr {
    Q_DECLARE_TR_FUNCTIONS(Game)
};

// clang-format off
constexpr std::array<std::pair<char, const char*>, 36> CharacterNames{{
    {' ', QT_TRANSLATE_NOOP("Game", "space")},        {'\r', QT_TRANSLATE_NOOP("Game", "Enter")},
    {'\t', QT_TRANSLATE_NOOP("Game", "Tab")},         {'\b', QT_TRANSLATE_NOOP("Game", "Backspace")},
    {',', QT_TRANSLATE_NOOP("Game", "comma")},        {'.', QT_TRANSLATE_NOOP("Game", "full stop")},
    {';', QT_TRANSLATE_NOOP("Game", "semicolon")},    {':', QT_TRANSLATE_NOOP("Game", "colon")},
    {'/', QT_TRANSLATE_NOOP("Game", "slash")},        {'\\', QT_TRANSLATE_NOOP("Game", "backslash")},
    {'\'', QT_TRANSLATE_NOOP("Game", "apostrophe")},  {'"', QT_TRANSLATE_NOOP("Game", "quotation mark")},
    {'-', QT_TRANSLATE_NOOP("Game", "hyphen")},       {'_', QT_TRANSLATE_NOOP("Game", "underscore")},
    {'=', QT_TRANSLATE_NOOP("Game", "equals")},       {'+', QT_TRANSLATE_NOOP("Game", "plus")},
    {'[', QT_TRANSLATE_NOOP("Game", "left bracket")}, {']', QT_TRANSLATE_NOOP("Game", "right bracket")},
    {'{', QT_TRANSLATE_NOOP("Game", "left brace")},   {'}', QT_TRANSLATE_NOOP("Game", "right brace")},
    {'(', QT_TRANSLATE_NOOP("Game", "left parenthesis")}, {')', QT_TRANSLATE_NOOP("Game", "right parenthesis")},
    {'<', QT_TRANSLATE_NOOP("Game", "less than")},    {'>', QT_TRANSLATE_NOOP("Game", "greater than")},
    {'!', QT_TRANSLATE_NOOP("Game", "exclamation mark")}, {'?', QT_TRANSLATE_NOOP("Game", "question mark")},
    {'@', QT_TRANSLATE_NOOP("Game", "at sign")},      {'#', QT_TRANSLATE_NOOP("Game", "number sign")},
    {'$', QT_TRANSLATE_NOOP("Game", "dollar")},       {'%', QT_TRANSLATE_NOOP("Game", "percent")},
    {'^', QT_TRANSLATE_NOOP("Game", "caret")},        {'&', QT_TRANSLATE_NOOP("Game", "ampersand")},
    {'*', QT_TRANSLATE_NOOP("Game", "asterisk")},     {'`', QT_TRANSLATE_NOOP("Game", "grave accent")},
    {'~', QT_TRANSLATE_NOOP("Game", "tilde")},        {'|', QT_TRANSLATE_NOOP("Game", "vertical bar")},
}};

// By the finger numbers of the key map: 0-3 left index to little, 4-7 right, 8 and 9 the thumbs.
constexpr std::array<const char*, 10> FingerNames{
    QT_TRANSLATE_NOOP("Game", "the left index finger"),   QT_TRANSLATE_NOOP("Game", "the left middle finger"),
    QT_TRANSLATE_NOOP("Game", "the left ring finger"),    QT_TRANSLATE_NOOP("Game", "the left little finger"),
    QT_TRANSLATE_NOOP("Game", "the right index finger"),  QT_TRANSLATE_NOOP("Game", "the right middle finger"),
    QT_TRANSLATE_NOOP("Game", "the right ring finger"),   QT_TRANSLATE_NOOP("Game", "the right little finger"),
    QT_TRANSLATE_NOOP("Game", "a thumb"),                 QT_TRANSLATE_NOOP("Game", "a thumb"),
};
// clang-format on

QString key(uint8_t code) { return QString::fromStdString(SpokenKey(code)); }

QString target(const FieldFacts& f)
{
    const QString finger = FieldTr::tr(FingerNames[f.finger < FingerNames.size() ? f.finger : Finger::Thumb]);
    return (f.shifted ? FieldTr::tr("Type %1 with %2, holding Shift.") : FieldTr::tr("Type %1 with %2."))
        .arg(key(f.key), finger);
}

// A countdown read every second would drown the typing: tens of seconds until the last ten.
QString timeLeft(int seconds)
{
    if (seconds > 10)
        seconds = (seconds + 9) / 10 * 10;
    return (seconds == 1 ? FieldTr::tr("1 second left.") : FieldTr::tr("%1 seconds left.").arg(seconds));
}

QString status(const FieldFacts& f)
{
    return FieldTr::tr("Score %1, %2, level %3.").arg(f.score).arg((f.lives == 1 ? FieldTr::tr("1 life") : FieldTr::tr("%1 lives").arg(f.lives))).arg(f.level);
}

QString rival(int gap)
{
    if (gap <= 0)
        return FieldTr::tr("The rival has caught you.");
    if (gap < 100)
        return FieldTr::tr("You lead; the rival is close behind.");
    if (gap < 250)
        return FieldTr::tr("You lead; the rival is behind.");
    return FieldTr::tr("You lead; the rival is far behind.");
}

QString lessonText(const FieldFacts& f)
{
    QString text;
    if (f.wrongKey)
        text = FieldTr::tr("Wrong key: %1.").arg(key(f.wrongKey)) + ' ';
    text += f.key ? target(f) : FieldTr::tr("Wait for the next key.");
    return text + ' ' + status(f);
}

QString editorText(const FieldFacts& f)
{
    QString chars = key(f.key);
    if (f.shiftedChar && f.shiftedChar != f.key)
        chars = FieldTr::tr("%1 and %2").arg(chars, key(f.shiftedChar));
    return FieldTr::tr("Key %1 of %2: %3, typed with %4, at %5, %6. Arrow keys move it, Shift with an arrow moves it further, "
              "Tab goes to the next key, Shift+Tab to the one before, Enter opens its fields, Escape is Done.")
        .arg(f.keyIndex + 1)
        .arg(f.lastKey + 1)
        .arg(chars, FieldTr::tr(FingerNames[f.finger < FingerNames.size() ? f.finger : Finger::Thumb]))
        .arg(f.x)
        .arg(f.y);
}

QString describe(const FieldFacts& f)
{
    using S = FieldFacts::Screen;
    switch (f.screen) {
    case S::Idle: return FieldTr::tr("Press PLAY to start.");
    case S::Lesson: return lessonText(f);
    case S::Challenge:
    case S::Practice: return FieldTr::tr("Type: %1").arg(QString::fromStdString(f.toType)) + ' ' + timeLeft(f.secondsLeft);
    case S::Race:
        return FieldTr::tr("Type the word %1.").arg(QString::fromStdString(f.toType)) + ' ' + rival(f.rivalGap);
    case S::Paused: return FieldTr::tr("Paused. Press RESUME to go on.");
    case S::GameOver: return FieldTr::tr("Game over.") + ' ' + status(f) + ' ' + FieldTr::tr("Press PLAY to play again.");
    case S::Editor: return editorText(f);
    }
    return {};
}

QString screenName(const FieldFacts& f)
{
    using S = FieldFacts::Screen;
    switch (f.screen) {
    case S::Lesson: return FieldTr::tr("Lesson, level %1").arg(f.level);
    case S::Challenge: return FieldTr::tr("Bonus challenge");
    case S::Practice: return FieldTr::tr("Text practice");
    case S::Race: return FieldTr::tr("Racing game, level %1").arg(f.level);
    case S::Editor: return FieldTr::tr("Key-map editor");
    default: return FieldTr::tr("Play field");
    }
}
}  // namespace

std::string SpokenKey(uint8_t code)
{
    for (const auto& [c, name] : CharacterNames)
        if (uint8_t(c) == code)
            return FieldTr::tr(name).toStdString();
    const QString text = DecodeCp1252(std::string(1, char(code)));
    if (text.size() == 1 && text[0].isUpper())
        return QCoreApplication::translate("Game", "capital %1").arg(text).toStdString();
    return text.toStdString();
}

std::string SpokenTarget(const FieldFacts& facts) { return target(facts).toStdString(); }

FieldText DescribeField(const FieldFacts& facts)
{
    FieldText text{screenName(facts).toStdString(), describe(facts).toStdString(), {}};
    const bool editor = facts.screen == FieldFacts::Screen::Editor;
    const bool paused = facts.screen == FieldFacts::Screen::Paused;
    text.buttons = {(editor ? FieldTr::tr("Next key") : FieldTr::tr("PLAY")).toStdString(),
                    (editor ? FieldTr::tr("Done") : FieldTr::tr("STOP")).toStdString(),
                    (editor ? FieldTr::tr("Previous key") : paused ? FieldTr::tr("RESUME") : FieldTr::tr("PAUSE")).toStdString()};
    return text;
}

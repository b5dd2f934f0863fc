// The play field in words, for screen readers and speech.
#include "app/field_text.h"

#include "keyboard/keyboard_layout_map.h"
#include "platform/cp1252.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {
// Turns a snapshot of the game's state into sentences for screen readers and speech. DescribeField
// picks a name and a description by the current screen and adds three button labels; the
// description is put together from small helpers for the key to type, the time left, the score and
// the rival. SpokenKey words a single character, and the same target sentence serves both the
// lesson text and SpokenTarget, so the two cannot drift apart. Nothing is kept between calls: the
// result depends on the facts passed in and the translator in force.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("FieldText", text, disambiguation, n);
}

// clang-format off
constexpr std::array<std::pair<char, const char*>, 36> CharacterNames{{
    {' ', QT_TRANSLATE_NOOP("FieldText", "space")},        {'\r', QT_TRANSLATE_NOOP("FieldText", "Enter")},
    {'\t', QT_TRANSLATE_NOOP("FieldText", "Tab")},         {'\b', QT_TRANSLATE_NOOP("FieldText", "Backspace")},
    {',', QT_TRANSLATE_NOOP("FieldText", "comma")},        {'.', QT_TRANSLATE_NOOP("FieldText", "full stop")},
    {';', QT_TRANSLATE_NOOP("FieldText", "semicolon")},    {':', QT_TRANSLATE_NOOP("FieldText", "colon")},
    {'/', QT_TRANSLATE_NOOP("FieldText", "slash")},        {'\\', QT_TRANSLATE_NOOP("FieldText", "backslash")},
    {'\'', QT_TRANSLATE_NOOP("FieldText", "apostrophe")},  {'"', QT_TRANSLATE_NOOP("FieldText", "quotation mark")},
    {'-', QT_TRANSLATE_NOOP("FieldText", "hyphen")},       {'_', QT_TRANSLATE_NOOP("FieldText", "underscore")},
    {'=', QT_TRANSLATE_NOOP("FieldText", "equals")},       {'+', QT_TRANSLATE_NOOP("FieldText", "plus")},
    {'[', QT_TRANSLATE_NOOP("FieldText", "left bracket")}, {']', QT_TRANSLATE_NOOP("FieldText", "right bracket")},
    {'{', QT_TRANSLATE_NOOP("FieldText", "left brace")},   {'}', QT_TRANSLATE_NOOP("FieldText", "right brace")},
    {'(', QT_TRANSLATE_NOOP("FieldText", "left parenthesis")}, {')', QT_TRANSLATE_NOOP("FieldText", "right parenthesis")},
    {'<', QT_TRANSLATE_NOOP("FieldText", "less than")},    {'>', QT_TRANSLATE_NOOP("FieldText", "greater than")},
    {'!', QT_TRANSLATE_NOOP("FieldText", "exclamation mark")}, {'?', QT_TRANSLATE_NOOP("FieldText", "question mark")},
    {'@', QT_TRANSLATE_NOOP("FieldText", "at sign")},      {'#', QT_TRANSLATE_NOOP("FieldText", "number sign")},
    {'$', QT_TRANSLATE_NOOP("FieldText", "dollar")},       {'%', QT_TRANSLATE_NOOP("FieldText", "percent")},
    {'^', QT_TRANSLATE_NOOP("FieldText", "caret")},        {'&', QT_TRANSLATE_NOOP("FieldText", "ampersand")},
    {'*', QT_TRANSLATE_NOOP("FieldText", "asterisk")},     {'`', QT_TRANSLATE_NOOP("FieldText", "grave accent")},
    {'~', QT_TRANSLATE_NOOP("FieldText", "tilde")},        {'|', QT_TRANSLATE_NOOP("FieldText", "vertical bar")},
}};

// By the finger numbers of the key map: 0-3 left index to little, 4-7 right, 8 and 9 the thumbs.
constexpr std::array<const char*, 10> FingerNames{
    QT_TRANSLATE_NOOP("FieldText", "the left index finger"),   QT_TRANSLATE_NOOP("FieldText", "the left middle finger"),
    QT_TRANSLATE_NOOP("FieldText", "the left ring finger"),    QT_TRANSLATE_NOOP("FieldText", "the left little finger"),
    QT_TRANSLATE_NOOP("FieldText", "the right index finger"),  QT_TRANSLATE_NOOP("FieldText", "the right middle finger"),
    QT_TRANSLATE_NOOP("FieldText", "the right ring finger"),   QT_TRANSLATE_NOOP("FieldText", "the right little finger"),
    QT_TRANSLATE_NOOP("FieldText", "a thumb"),                 QT_TRANSLATE_NOOP("FieldText", "a thumb"),
};
// clang-format on

QString key(uint8_t code) { return QString::fromStdString(SpokenKey(code)); }

QString target(const FieldFacts& f)
{
    // A finger number past the table, 10 or more, is read as the thumb, so the lookup stays inside
    // the array.
    const QString finger = tr(FingerNames[f.finger < FingerNames.size() ? f.finger : Finger::Thumb]);
    return (f.shifted ? tr("Type %1 with %2, holding Shift.") : tr("Type %1 with %2."))
        .arg(key(f.key), finger);
}

// A countdown read every second would drown the typing: tens of seconds until the last ten.
QString timeLeft(int seconds)
{
    // Rounds up to the next ten: 11 to 20 all give 20, and 21 gives 30. From 10 down the exact
    // second is read. The text thus stays the same for ten seconds at a time until the end.
    if (seconds > 10)
        seconds = (seconds + 9) / 10 * 10;
    // The count goes in as n, which lets Qt fill %n and pick a translation's plural form; the
    // choice between the two source texts keeps the English right when no translation is loaded.
    return tr(seconds == 1 ? "%n second left." : "%n seconds left.", nullptr, seconds);
}

QString status(const FieldFacts& f)
{
    // Each arg call fills the lowest place marker still left, so the calls must follow the order
    // score, lives, level.
    return tr("Score %1, %2, level %3.").arg(f.score).arg(tr(f.lives == 1 ? "%n life" : "%n lives", nullptr, f.lives)).arg(f.level);
}

// The gap in pixels becomes one of four phrases, so the text changes only when a limit is crossed:
// 0 or less is caught, 1 to 99 close behind, 100 to 249 behind, 250 and more far behind.
QString rival(int gap)
{
    if (gap <= 0)
        return tr("The rival has caught you.");
    if (gap < 100)
        return tr("You lead; the rival is close behind.");
    if (gap < 250)
        return tr("You lead; the rival is behind.");
    return tr("You lead; the rival is far behind.");
}

QString lessonText(const FieldFacts& f)
{
    QString text;
    // The wrong key comes before the target, so a listener hears the mistake first and then what
    // to type. Zero means no wrong key.
    if (f.wrongKey)
        text = tr("Wrong key: %1.").arg(key(f.wrongKey)) + ' ';
    // With no key presented there is no target to word, and key 0 must not reach SpokenKey as a
    // character.
    text += f.key ? target(f) : tr("Wait for the next key.");
    return text + ' ' + status(f);
}

QString editorText(const FieldFacts& f)
{
    QString chars = key(f.key);
    // A key with no shifted character, or with the same one on both levels, is named once;
    // otherwise both are read, as in "a and capital A".
    if (f.shiftedChar && f.shiftedChar != f.key)
        chars = tr("%1 and %2").arg(chars, key(f.shiftedChar));
    // Index and last key count from 0 and are spoken from 1: index 0 with last key 46 reads "Key 1
    // of 47".
    return tr("Key %1 of %2: %3, typed with %4, at %5, %6. Arrow keys move it, Shift with an arrow moves it further, "
              "Tab goes to the next key, Shift+Tab to the one before, Enter opens its fields, Escape is Done.")
        .arg(f.keyIndex + 1)
        .arg(f.lastKey + 1)
        .arg(chars, tr(FingerNames[f.finger < FingerNames.size() ? f.finger : Finger::Thumb]))
        .arg(f.x)
        .arg(f.y);
}

QString describe(const FieldFacts& f)
{
    using S = FieldFacts::Screen;
    switch (f.screen) {
    case S::Idle: return tr("Press PLAY to start.");
    case S::Lesson: return lessonText(f);
    case S::Challenge:
    // The time is appended after the text to type has been filled in, so a percent sign followed
    // by a digit in that text is not taken for a place marker.
    case S::Practice: return tr("Type: %1").arg(QString::fromStdString(f.toType)) + ' ' + timeLeft(f.secondsLeft);
    case S::Race:
        return tr("Type the word %1.").arg(QString::fromStdString(f.toType)) + ' ' + rival(f.rivalGap);
    case S::Paused: return tr("Paused. Press RESUME to go on.");
    case S::GameOver: return tr("Game over.") + ' ' + status(f) + ' ' + tr("Press PLAY to play again.");
    case S::Editor: return editorText(f);
    }
    // Reached only by a value outside the enumeration, since each screen returns above.
    return {};
}

QString screenName(const FieldFacts& f)
{
    using S = FieldFacts::Screen;
    switch (f.screen) {
    case S::Lesson: return tr("Lesson, level %1").arg(f.level);
    case S::Challenge: return tr("Bonus challenge");
    case S::Practice: return tr("Text practice");
    case S::Race: return tr("Racing game, level %1").arg(f.level);
    case S::Editor: return tr("Key-map editor");
    // Idle, paused and finished games share the plain name; their descriptions tell them apart.
    default: return tr("Play field");
    }
}
}  // namespace

std::string SpokenKey(uint8_t code)
{
    // Named characters go first, because a bare space or punctuation mark may be passed over by a
    // speech reader.
    for (const auto& [c, name] : CharacterNames)
        if (uint8_t(c) == code)
            return tr(name).toStdString();
    const QString text = DecodeCp1252(std::string(1, char(code)));
    // Case is told in words, as "F" and "f" sound alike: code 0x46 gives "capital F", 0x66 just
    // "f".
    if (text.size() == 1 && text[0].isUpper())
        return tr("capital %1").arg(text).toStdString();
    return text.toStdString();
}

std::string SpokenTarget(const FieldFacts& facts) { return target(facts).toStdString(); }

FieldText DescribeField(const FieldFacts& facts)
{
    FieldText text{screenName(facts).toStdString(), describe(facts).toStdString(), {}};
    const bool editor = facts.screen == FieldFacts::Screen::Editor;
    const bool paused = facts.screen == FieldFacts::Screen::Paused;
    // The order is fixed: first, second and third button. In the editor they carry its own
    // commands, and only the third changes with a pause.
    text.buttons = {(editor ? tr("Next key") : tr("PLAY")).toStdString(),
                    (editor ? tr("Done") : tr("STOP")).toStdString(),
                    (editor ? tr("Previous key") : paused ? tr("RESUME") : tr("PAUSE")).toStdString()};
    return text;
}

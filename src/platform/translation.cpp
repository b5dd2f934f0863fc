// Looks texts up in the catalogue Qt holds; the core may call Qt Core, never Widgets.
#include "platform/translation.h"

#include "platform/cp1252.h"

#include <QCoreApplication>

namespace {
constexpr const char* Contexts[] = {
    "Users",  "History", "Analysis", "Keyboard", "Typing", "Practice", "Racing",
    "Scores", "Sound",   "Records",  "Game",     "Menus",  "Desktop",  "CommandLine",
    "FamilyPage", "PimsPractice", "LearnerOptions", "PlayField",
    "DesktopEntry",  // the desktop entry and the AppStream metadata, translated at build time
};

// The catalogue is keyed by the source text in UTF-8.
QByteArray sourceKey(std::string_view cp1252Text) { return DecodeCp1252(cp1252Text).toUtf8(); }
}  // namespace

std::span<const char* const> TranslationContexts() { return Contexts; }

std::string Translated(const char* context, std::string_view sourceText)
{
    const QByteArray key = sourceKey(sourceText);
    return EncodeCp1252(QCoreApplication::translate(context, key.constData()));
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool placeholder = c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const size_t index = placeholder ? size_t(text[i + 1] - '1') : 0;
        if (placeholder && index < values.size()) {
            out += *(values.begin() + index);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString TranslatedFromAnyContext(std::string_view cp1252Text)
{
    const QString source = DecodeCp1252(cp1252Text);
    if (source.isEmpty())
        return source;
    const QByteArray key = source.toUtf8();
    for (const char* context : Contexts) {
        QString shown = QCoreApplication::translate(context, key.constData());
        if (shown != source)
            return shown;
    }
    return source;
}

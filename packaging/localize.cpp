// Adds the translations of the desktop entry and the AppStream metadata from the
// program's catalogues: Key[ll]= lines after GenericName, Comment and Keywords,
// and xml:lang copies of the summary, the description's paragraphs and items
// and the screenshot caption.
// Usage: pimwick_localize desktop|metainfo IN OUT QM-FOLDER LANGUAGE... [--strict]
// --strict: exit 1 when a text has no translation in a language.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// The texts, for lupdate; they are looked up as the files hold them.
[[maybe_unused]] constexpr const char* Texts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Touch-typing tutor game"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Learn to type with ten fingers in lessons, a timed challenge, text practice and a race"),
    QT_TRANSLATE_NOOP("DesktopEntry", "typing;keyboard;tutor;touch typing;"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Pimwick, a long-eared mascot, teaches touch typing: keys appear one at a time "
                                      "on a drawn keyboard, with a hand that shows which finger to use, and every "
                                      "correct key plays the next note of a melody."),
    QT_TRANSLATE_NOOP("DesktopEntry", "A typing class of 18 levels, from the home row to the whole keyboard, or a key set of your own"),
    QT_TRANSLATE_NOOP("DesktopEntry", "A timed bonus challenge after an accurate lesson"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Text practice with built-in passages or any text file, with speed and accuracy figures"),
    QT_TRANSLATE_NOOP("DesktopEntry", "A race in which Pimwick beats a rival animal by typing the word on each obstacle"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Several learners, each with a practice history and an error analysis with a chart"),
    QT_TRANSLATE_NOOP("DesktopEntry", "A table of the ten best scores"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Keyboard maps, an on-screen key-map editor, picture fonts and a numeric-keypad mode for other keyboards"),
    QT_TRANSLATE_NOOP("DesktopEntry", "A typing-class lesson: the key to type, the finger to use and the lives left"),
};

// One target language with its loaded catalogue. QTranslator is a QObject and can be neither
// copied nor moved, so it is held by pointer; that lets a Language be moved into the vector.
struct Language {
    QString code;
    std::unique_ptr<QTranslator> catalogue;
};

bool strict = false;
// Counts failed lookups, not distinct texts: one text lacking in three languages adds 3. Raised in
// translated() and read by main() once all lines are done.
int missing = 0;

// Returns an empty string when the catalogue has no entry, which callers take as "write no line
// for this language". The source has to match the catalogue's text exactly, including punctuation
// and spacing.
QString translated(const Language& l, const QString& source)
{
    const QString t = l.catalogue->translate("DesktopEntry", source.toUtf8().constData());
    if (t.isEmpty()) {
        std::fprintf(stderr, "pimwick_localize: no %s translation of \"%s\"\n", qPrintable(l.code), qPrintable(source));
        ++missing;
    }
    return t;
}

// toHtmlEscaped() also escapes double quotes; they are turned back because the result stands
// between tags, not in an attribute, where a plain quote is valid.
QString escaped(const QString& text) { return text.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\"")); }
// The ampersand has to come last: "&amp;lt;" then yields "&lt;", the text that was meant. Replaced
// first, it would yield "&lt;" and then wrongly "<".
QString unescaped(QString text)
{
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QStringList desktop(const QStringList& lines, const std::vector<Language>& languages)
{
    // The "=" must follow the key name directly, so a line that already has a language, such as
    // Comment[de]=, is copied but not translated again.
    static const QRegularExpression key(QStringLiteral("^(GenericName|Comment|Keywords)=(.*)$"));
    QStringList out;
    for (const QString& line : lines) {
        out << line;
        const auto m = key.match(line);
        if (!m.hasMatch())
            continue;
        // Translations go right after their source line, which keeps them in the same group of the
        // entry. They follow the order of the languages on the command line.
        for (const Language& l : languages)
            if (const QString t = translated(l, m.captured(2)); !t.isEmpty())
                out << m.captured(1) + u'[' + l.code + QStringLiteral("]=") + t;
    }
    return out;
}

// One-line elements, and paragraphs that span lines (joined with single spaces).
QStringList metainfo(const QStringList& lines, const std::vector<Language>& languages)
{
    // The \2 makes the closing tag match the opening one. A tag with attributes does not match, so
    // elements that already carry xml:lang pass through unchanged.
    static const QRegularExpression oneLine(QStringLiteral("^(\\s*)<(summary|li|caption|p)>(.*)</\\2>\\s*$"));
    QStringList out;
    // The lookup needs plain text while the file holds markup, so the source is unescaped first
    // and the translation escaped again on output.
    auto add = [&](const QString& indent, const QString& tag, const QString& source) {
        for (const Language& l : languages)
            if (const QString t = translated(l, unescaped(source)); !t.isEmpty())
                out << indent + u'<' + tag + QStringLiteral(" xml:lang=\"") + l.code + QStringLiteral("\">") + escaped(t) +
                           QStringLiteral("</") + tag + u'>';
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        out << line;
        if (const auto m = oneLine.match(line); m.hasMatch()) {
            if (!line.contains(QStringLiteral("The first release")))  // release notes stay English
                add(m.captured(1), m.captured(2), m.captured(3));
        } else if (line.trimmed() == QStringLiteral("<p>")) {
            const QString indent = line.left(line.indexOf(u'<'));
            QStringList words;
            // Advances the outer loop's index, so the paragraph's lines are not visited twice.
            // Lines are copied as they stand, but trimmed for the lookup: "  keys appear" and "
            // one at a time" become "keys appear one at a time".
            while (++i < lines.size() && lines[i].trimmed() != QStringLiteral("</p>")) {
                out << lines[i];
                words << lines[i].trimmed();
            }
            // False when the input ends before a closing tag; the index is then one past the last
            // line.
            if (i < lines.size())
                out << lines[i];
            add(indent, QStringLiteral("p"), words.join(u' '));
        }
    }
    return out;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Taken out before the arguments are counted, so the flag may stand anywhere and the positions
    // below stay fixed.
    strict = args.removeAll(QStringLiteral("--strict")) > 0;
    if (args.size() < 5 || (args[0] != QLatin1String("desktop") && args[0] != QLatin1String("metainfo"))) {
        std::fputs("usage: pimwick_localize desktop|metainfo IN OUT QM-FOLDER LANGUAGE... [--strict]\n", stderr);
        return 2;
    }
    std::vector<Language> languages;
    for (const QString& code : args.mid(4)) {
        Language l{code, std::make_unique<QTranslator>()};
        // QTranslator also tries shorter names, cutting at "_" or ".", so pt_BR can be served by
        // the pt catalogue. Loading comes before the output is opened, so a failure here leaves an
        // existing output file untouched.
        if (!l.catalogue->load(QStringLiteral("pimwick_") + code, args[3])) {
            std::fprintf(stderr, "pimwick_localize: no catalogue for %s in %s\n", qPrintable(code), qPrintable(args[3]));
            return 1;
        }
        languages.push_back(std::move(l));
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    // A final newline gives an empty last element, so joining with newlines later restores it:
    // "a\n" splits into "a" and "" and joins back to "a\n".
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    const QStringList out = args[0] == QLatin1String("desktop") ? desktop(lines, languages) : metainfo(lines, languages);
    QFile file(args[2]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(out.join(u'\n').toUtf8());
    // The output is written even when --strict makes the run fail; without the flag, gaps are just
    // reported on stderr.
    return strict && missing > 0 ? 1 : 0;
}

// The shipped catalogues, as lupdate leaves them after reading today's sources:
// every English text has a finished translation in each language, with the
// same placeholders, in Windows-1252, under a context the program looks in.
#include "platform/cp1252.h"
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>

namespace {
// One message element of a catalogue, with the name of the context it stands in.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// Reads the XML as a stream and keeps two things between tokens: the context name, valid for all
// messages that follow it, and the entry being filled, which is stored when its message element
// ends.
std::vector<Entry> ReadCatalogue(const QString& path)
{
    QFile file(path);
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros need a function that returns
    // void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        // Of the tokens that are not start elements only the end of a message matters. The text
        // elements' own end tags never arrive here, since readElementText consumes them.
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message")
                entries.push_back(entry);
            continue;
        }
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            entry = Entry{context, {}, {}, {}};
        else if (xml.name() == u"source")
            entry.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            // Attributes must be read before readElementText, which moves the reader on to the end
            // tag.
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.translation = xml.readElementText();
        }
    }
    // A parse error also makes atEnd() true, so the loop stops early with a partial list; this
    // check keeps that from passing unnoticed.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// The values a text takes: printf conversions in order (the game fills some
// templates with snprintf), %1..%9 as a sorted set (their order may change).
std::string Placeholders(const QString& text)
{
    // Conversions stay in text order, because snprintf takes its arguments by position. "%s has %2
    // of %1" gives "%s | %1 %2", and so does a translation that swaps %1 and %2.
    static const QRegularExpression printf(QStringLiteral("%[-0-9.*]*l?[dusc%X]"));
    static const QRegularExpression numbered(QStringLiteral("%[1-9]"));
    QStringList ordered, numbers;
    for (const auto& m : printf.globalMatch(text))
        ordered << m.captured();
    for (const auto& m : numbered.globalMatch(text))
        numbers << m.captured();
    numbers.sort();
    return (ordered.join(u' ') + QStringLiteral(" | ") + numbers.join(u' ')).toStdString();
}

bool InWindows1252(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return UnicodeToCp1252(c.unicode()).has_value(); });
}

// The build passes the paths in one string, separated by '|'.
QStringList Catalogues() { return QString::fromUtf8(PIMWICK_CHECKED_CATALOGUES).split(u'|', Qt::SkipEmptyParts); }

// Names an entry in failure messages by file name without folder, context and English text, as in:
// x.ts Menus: "&Game".
std::string Where(const QString& path, const Entry& e)
{
    return (path.section(u'/', -1) + QStringLiteral(" ") + e.context + QStringLiteral(": \"") + e.source +
            QStringLiteral("\""))
        .toStdString();
}
}  // namespace

TEST(Catalogues, EveryLanguageIsShippedAndHoldsTheMenus)
{
    const QStringList paths = Catalogues();
    // The other tests loop over the same list and would pass with nothing checked if it were
    // empty; this count catches that.
    ASSERT_EQ(paths.size(), 3);
    for (const QString& path : paths) {
        const std::vector<Entry> entries = ReadCatalogue(path);
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                [](const Entry& e) { return e.context == u"Menus" && e.source == u"&Game"; }))
            << path.toStdString() << " does not hold the sources' texts";
    }
}

TEST(Catalogues, EveryTextHasAFinishedTranslation)
{
    for (const QString& path : Catalogues())
        for (const Entry& e : ReadCatalogue(path)) {
            EXPECT_TRUE(e.type.isEmpty()) << Where(path, e) << " is " << e.type.toStdString();
            // A translation made only of spaces counts as missing.
            EXPECT_FALSE(e.translation.trimmed().isEmpty()) << Where(path, e) << " has no translation";
        }
}

TEST(Catalogues, TranslationsKeepThePlaceholdersAndTheCharacterSet)
{
    for (const QString& path : Catalogues())
        for (const Entry& e : ReadCatalogue(path)) {
            if (!e.type.isEmpty())
                continue;  // reported above
            EXPECT_EQ(Placeholders(e.translation), Placeholders(e.source)) << Where(path, e);
            EXPECT_TRUE(InWindows1252(e.translation)) << Where(path, e) << " leaves Windows-1252";
            // A tab separates a menu item's text from its shortcut.
            EXPECT_EQ(e.translation.count(u'\t'), e.source.count(u'\t')) << Where(path, e);
        }
}

TEST(Catalogues, EveryContextIsOneTheProgramLooksIn)
{
    // The comparison is exact, including case, so a renamed context fails until the list follows.
    const std::span<const char* const> known = TranslationContexts();
    for (const QString& path : Catalogues())
        for (const Entry& e : ReadCatalogue(path))
            EXPECT_TRUE(std::any_of(known.begin(), known.end(), [&](const char* c) { return e.context == QLatin1String(c); }))
                << Where(path, e) << ": add its context to TranslationContexts()";
}

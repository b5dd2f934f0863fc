// File-dialog filters: the game's "Name|patterns|Name|patterns||" strings in Qt's form.
#include "desktop/file_filter.h"

#include "platform/cp1252.h"
#include "platform/translation.h"

#include <QCoreApplication>

#include <QRegularExpression>

namespace {
// The kinds of file the game's filters name, for lupdate; each is translated
// where the filter is shown.
[[maybe_unused]] constexpr const char* FilterNames[] = {
    QT_TRANSLATE_NOOP("Desktop", "Text Files"),      QT_TRANSLATE_NOOP("Desktop", "All Files"),
    QT_TRANSLATE_NOOP("Desktop", "Bitmap Files"),    QT_TRANSLATE_NOOP("Desktop", "DIB Files"),
    QT_TRANSLATE_NOOP("Desktop", "CSV Files"),       QT_TRANSLATE_NOOP("Desktop", "Keyboard Layout Map Files"),
    QT_TRANSLATE_NOOP("Desktop", "Picture Font Files"), QT_TRANSLATE_NOOP("Desktop", "PNG Picture"),
    QT_TRANSLATE_NOOP("Desktop", "SVG Drawing"),
};

QString patternsOf(const QString& field)
{
    QStringList patterns;
    for (QString p : field.split(u';', Qt::SkipEmptyParts)) {
        p = p.trimmed();
        if (p == QLatin1String("*.*"))
            p = QStringLiteral("*");
        if (!p.isEmpty())
            patterns << p;
    }
    return patterns.join(u' ');
}

// The display name without a pattern list already written in parentheses.
QString nameOf(const QString& field)
{
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString name = field.trimmed();
    name.remove(trailingPatterns);
    return QCoreApplication::translate("Desktop", name.toUtf8().constData());
}
}  // namespace

QStringList QtNameFilters(const std::string& filter)
{
    const QStringList fields = DecodeCp1252(filter).split(u'|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QString name = nameOf(fields[i]);
        QString patterns = patternsOf(fields[i + 1]);
        if (name.isEmpty() && patterns.isEmpty())
            break;  // the closing "||"
        if (patterns.isEmpty())
            patterns = QStringLiteral("*");
        result << QStringLiteral("%1 (%2)").arg(name.isEmpty() ? patterns : name, patterns);
    }
    return result;
}

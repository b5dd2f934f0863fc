// Picks and installs the interface language's catalogues.
#include "desktop/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

// The catalogues live in a static library: its resources are registered by hand.
static void registerCatalogues() { Q_INIT_RESOURCE(pimwick_translations); }

namespace {
constexpr char CatalogueFolder[] = ":/i18n";
constexpr char CataloguePrefix[] = "pimwick_";

// "de_DE", "de-AT", "de" -> "de"; the language without its country or script.
QString languageOf(const QString& name) { return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower(); }
}  // namespace

QString ChooseCatalogue(const QStringList& uiLanguages, const QStringList& shipped)
{
    for (const QString& entry : uiLanguages) {
        const QString language = languageOf(entry);
        // English is the source text: a learner who lists it before another
        // language reads English, not the next catalogue found.
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {};
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QStringList ShippedCatalogues()
{
    registerCatalogues();
    QStringList languages;
    const QStringList files = QDir(QString::fromLatin1(CatalogueFolder)).entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(int(sizeof CataloguePrefix) - 1).section(QLatin1Char('.'), 0, 0);
    return languages;
}

InterfaceLanguage::InterfaceLanguage()
{
    m_language = ChooseCatalogue(QLocale::system().uiLanguages(), ShippedCatalogues());
    if (m_language.isEmpty())
        return;
    auto install = [this](const QString& file, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
            m_installed.push_back(std::move(translator));
    };
    install(QString::fromLatin1(CataloguePrefix) + m_language, QString::fromLatin1(CatalogueFolder));
    // The standard buttons and file dialogs speak the same language when Qt's
    // own catalogue is installed (Debian's qt6-translations-l10n).
    install(QStringLiteral("qtbase_") + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

InterfaceLanguage::~InterfaceLanguage()
{
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

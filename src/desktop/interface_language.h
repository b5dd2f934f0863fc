// The interface language: the catalogue chosen from the system locale and
// installed into the application, with Qt's own texts (dialog buttons) beside it.
#pragma once
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

// The first of the learner's languages (as QLocale::uiLanguages lists them, from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that has a catalogue; English, or none
// shipped, gives an empty name: the source texts show.
QString ChooseCatalogue(const QStringList& uiLanguages, const QStringList& shipped);

// The languages with an embedded catalogue ("de", "fr", ...).
QStringList ShippedCatalogues();

// Loads and installs the catalogues for the system's language; they stay
// installed as long as this object lives.
class InterfaceLanguage {
public:
    InterfaceLanguage();
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;
    QString language() const { return m_language; }

private:
    QString m_language;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

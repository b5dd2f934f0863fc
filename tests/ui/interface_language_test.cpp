// The interface language: which catalogue the system's languages pick, and the
// German catalogue at the edges where texts are shown (menus, message texts)
// while the game still reads its own English texts back.
#include "app/command_ids.h"
#include "desktop/interface_language.h"
#include "desktop/qt_menus.h"
#include "platform/cp1252.h"
#include "platform/translation.h"
#include "users/user_messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>

TEST(InterfaceLanguage, TheFirstListedLanguageWithACatalogueWinsAndEnglishStopsTheSearch)
{
    const QStringList shipped{"de", "fr", "es"};
    // system languages            chosen
    const std::pair<QStringList, QString> cases[] = {
        {{"de-DE"},                  "de"},
        {{"de_AT", "en"},            "de"},
        {{"fr-CA"},                  "fr"},
        {{"pt-BR", "es-ES", "de"},   "es"},  // Portuguese has none: the next one listed
        {{"en-GB", "de"},            ""},    // English before German: the source texts
        {{"C"},                      ""},
        {{"it-IT"},                  ""},
        {{},                         ""},
    };
    for (const auto& [languages, chosen] : cases)
        EXPECT_EQ(ChooseCatalogue(languages, shipped), chosen) << languages.join(',').toStdString();
}

TEST(InterfaceLanguage, EveryShippedLanguageHasAnEmbeddedCatalogue)
{
    QStringList shipped = ShippedCatalogues();
    shipped.sort();
    EXPECT_EQ(shipped, (QStringList{"de", "es", "fr"}));
}

namespace {
class GermanCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShippedCatalogues();  // registers the embedded catalogues
        ASSERT_TRUE(german.load(QStringLiteral("pimwick_de"), QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&german);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&german); }
    QTranslator german;
};
}  // namespace

TEST_F(GermanCatalogue, MenusShowGermanAndTheGameReadsItsOwnTextBack)
{
    QMainWindow window;
    QtMenus menus{window, [](int) {}};
    menus.setBar(MenuBar::TypingClass);
    EXPECT_EQ(menus.barTitles().first(), QStringLiteral("&Spiel"));
    menus.setText(Cmd::Pause, "Continue");
    EXPECT_EQ(menus.text(Cmd::Pause), "Continue");  // as the game compares it
    EXPECT_EQ(window.menuBar()->accessibleName(), QStringLiteral("Menü des Tippkurses"));
}

TEST_F(GermanCatalogue, MessagesAreFoundInTheirPartsContextAndTemplatesBeforeTheirValues)
{
    EXPECT_EQ(TranslatedFromAnyContext(UserText::WrongPassword), QStringLiteral("Das eingegebene Passwort stimmt nicht!"));
    // A message with a name in it was translated before the name went in, and stays as it is.
    const std::string withName = FillIn(Translated("Records", "Access to %1 was denied."), {"USERS.REC"});
    EXPECT_EQ(DecodeCp1252(withName), QStringLiteral("Der Zugriff auf USERS.REC wurde verweigert."));
    EXPECT_EQ(TranslatedFromAnyContext(withName), DecodeCp1252(withName));
    // Windows-1252 both ways: the umlaut is one byte in the game's string.
    EXPECT_EQ(Translated("Menus", "Show hand"), "Hand zeigen");
    EXPECT_EQ(Translated("Menus", "Beginner"), "Anf\xE4nger");
    EXPECT_EQ(TranslatedFromAnyContext("not a text of the game"), QStringLiteral("not a text of the game"));
}

TEST(FillIn, ValuesGoInTheLanguagesOrderAndAreNeverReadAsPlaceholders)
{
    EXPECT_EQ(FillIn("%2 nach %1", {"a", "b"}), "b nach a");
    EXPECT_EQ(FillIn("%1 and %1", {"x"}), "x and x");
    EXPECT_EQ(FillIn("file %1", {"100%2"}), "file 100%2");
    EXPECT_EQ(FillIn("50%% of %1, %3 missing", {"it"}), "50%% of it, %3 missing");
}

// Every control a learner can reach with the keyboard has a name a screen
// reader speaks: each dialog is built and shown, and every focusable widget's
// accessible name is checked, with the reading order of Tab.
#include "analysis/analysis_report_dialog.h"
#include "analysis/error_chart.h"
#include "app/settings_file.h"
#include "desktop/font_chooser_dialog.h"
#include "desktop/help_viewer.h"
#include "desktop/main_window.h"
#include "desktop/qt_list_dialog.h"
#include "desktop/qt_name_entry_dialog.h"
#include "desktop/qt_report_dialog.h"
#include "history/class_history_dialog.h"
#include "keyboard/edit_key_map_dialog.h"
#include "scores/high_score_dialog.h"
#include "typing/fonts.h"
#include "typing/hand_note_dialog.h"
#include "typing/user_key_set_dialog.h"
#include "typing/user_speed_dialog.h"
#include "users/delete_user_dialog.h"
#include "users/new_user_dialog.h"
#include "users/select_user_dialog.h"

#include "app/game.h"
#include "doubles/fake_platform.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractItemView>
#include <QMenuBar>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
struct Select : SelectUserSession {
    NameBox box{{"Ann"}};
    const NameBox& nameBox() const override { return box; }
    std::string initialName() const override { return ""; }
    NameBox::Edit nameEdited(const std::string& t, bool typed) override { return box.edited(t, typed); }
    Answer ok(const std::string&, const TypedPassword&) override { return Answer::Close; }
    void cancel() override {}
    Answer addNewUser() override { return Answer::StayOpen; }
};
struct NewUser : NewUserSession {
    NewUserChecks::Done nameLeft(const std::string&) override { return NewUserChecks::Done::Keep; }
    NewUserChecks::Done fileNameChanged(const std::string&) override { return NewUserChecks::Done::Enable; }
    bool done(const std::string&, const TypedPassword&, const std::string&) override { return true; }
};
struct Delete : DeleteUserSession {
    NameBox box{{"Ann"}};
    const NameBox& nameBox() const override { return box; }
    NameBox::Edit nameEdited(const std::string& t, bool typed) override { return box.edited(t, typed); }
    Answer deleteIt(const std::string&, const TypedPassword&, bool) override { return Answer::Close; }
};
struct History : ClassHistorySession {
    std::string userName() const override { return "Ann"; }
    std::vector<std::string> lines() const override { return {"12/18/2026 10:00 am    7    90    40     4   fj"}; }
    void sortBy(HistoryListing::Column) override {}
    void print() override {}
    void exportText() override {}
    void exportCsv() override {}
};

HighScoreTable Table()
{
    SettingsRecord rec;
    ApplyDefaultSettings(rec);
    return rec.highScores;
}

struct Everything {
    FakePlatform fp;
    Game game{fp.platform};
    Select select;
    NewUser newUser;
    Delete del;
    History history;
    PlayFieldFonts fonts = CreatePlayFieldFonts(SettingsRecord{});
    HighScoreTable table = Table();
    HighScoreFonts scoreFonts{fonts.typingFont(42), fonts.typingFont(18)};
    ErrorChartData chartData;
    ChartActions chart{[](Canvas&, Rect) {}, [](const Canvas&) {}, [](const Canvas&) {}, {"f: 25 percent"}};
    AnalysisReportView report;

    Everything()
    {
        report.user = "Ann";
        report.chartEnabled = true;
        report.detailLines = {"     f           f          8        80"};
    }
};

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Everything&)> build;
};

EditKeyMapValues KeyValues()
{
    EditKeyMapValues v;
    v.unshifted = "a", v.shifted = "A", v.finger = 3;
    return v;
}

const DialogCase Dialogs[] = {
    {"Select User", [](Everything& e) { return std::make_unique<SelectUserDialog>(nullptr, e.select); }},
    {"New User", [](Everything& e) { return std::make_unique<NewUserDialog>(nullptr, e.newUser); }},
    {"Delete User", [](Everything& e) { return std::make_unique<DeleteUserDialog>(nullptr, e.del); }},
    {"Class History",
     [](Everything& e) {
         return std::make_unique<ClassHistoryDialog>(nullptr, e.history,
                                                     ClassHistoryLook{FontSpec{"Courier New", 12}, nullptr});
     }},
    {"Edit Key Map",
     [](Everything& e) { return std::make_unique<EditKeyMapDialog>(nullptr, KeyValues(), nullptr, e.game.keyMap); }},
    {"Edit Key Map, picture font",
     [](Everything& e) {
         return std::make_unique<EditKeyMapDialog>(nullptr, KeyValues(), &e.game.pictureFonts(), e.game.keyMap);
     }},
    {"Report and Analysis",
     [](Everything& e) {
         return std::make_unique<AnalysisReportWindow>(nullptr, e.report, ReportLook{e.fonts.list, nullptr}, [] {});
     }},
    {"Analysis Chart", [](Everything& e) { return std::make_unique<AnalysisChartWindow>(nullptr, e.chart); }},
    {"Highscores entry",
     [](Everything& e) {
         return std::make_unique<HighScoreWindow>(nullptr, e.table, e.scoreFonts, HighScoreForm::Entry);
     }},
    {"Highscores list",
     [](Everything& e) {
         return std::make_unique<HighScoreWindow>(nullptr, e.table, e.scoreFonts, HighScoreForm::List);
     }},
    {"Reset Highscores", [](Everything&) { return std::make_unique<ResetHighScoresWindow>(nullptr); }},
    {"User Defined Keyset", [](Everything&) { return std::make_unique<UserKeySetDialog>(nullptr, nullptr); }},
    {"User Defined Keyset, picture font",
     [](Everything& e) { return std::make_unique<UserKeySetDialog>(nullptr, &e.game.pictureFonts()); }},
    {"User Defined Speed", [](Everything&) { return std::make_unique<UserSpeedDialog>(nullptr); }},
    {"Hand note", [](Everything&) { return std::make_unique<HandNoteDialog>(nullptr); }},
    {"List",
     [](Everything&) {
         ListDialogContent c;
         c.title = "Class History";
         c.columns = {{"Date", 100}, {"Level", 40}};
         c.rows = {ListRow{std::string("12/18/2026"), std::string("7")}};
         c.buttons = {"OK", "Print"};
         return std::make_unique<ListDialogWindow>(nullptr, c, [](int) { return ButtonAction::Close; });
     }},
    {"Name entry",
     [](Everything&) {
         return std::make_unique<NameEntryWindow>(nullptr, NameEntryRequest{"Picture font", "Name of the font:", "", 40});
     }},
    {"Report",
     [](Everything&) {
         ReportContent c;
         c.title = "Report";
         c.figures = {{"Total Characters", "12"}};
         c.listCaption = "Errors";
         c.lines = {"a  s  3  25%"};
         c.checkBoxCaption = "Pop up after practice";
         c.buttons = {{"Back to typing class"}, {"Chart"}};
         return std::make_unique<ReportWindow>(nullptr, c);
     }},
    {"Font", [](Everything&) { return std::make_unique<FontChooserDialog>(nullptr, FontRequest{"Tag font", {}}); }},
    {"Help", [](Everything&) { return std::make_unique<HelpViewer>(); }},
    {"Main window", [](Everything&) {
         auto w = std::make_unique<MainWindow>();
         w->setWindowTitle("Pimwick");  // the game gives it its title
         w->menuBar()->addMenu("&Game")->addAction("New");
         w->menuBar()->setAccessibleName("Typing class menu");
         return w;
     }},
};

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// A list's own scroll bars and viewport are parts of the list, which is checked.
bool partOfAList(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p))
            return true;
    return false;
}

QString describe(QWidget* w)
{
    return QString("%1 '%2' (%3)").arg(w->metaObject()->className(), w->objectName(),
                                      w->property("text").toString());
}
}  // namespace

TEST(AccessibleNames, EveryFocusableControlOfEveryDialogHasOne)
{
    for (const DialogCase& c : Dialogs) {
        Everything e;
        std::unique_ptr<QWidget> dialog = c.build(e);
        dialog->show();
        QApplication::processEvents();
        int checked = 0;
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            // What Tab reaches, and the lists and scroll bars a screen reader shows.
            const bool control = w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractItemView*>(w) ||
                                 qobject_cast<QScrollBar*>(w);
            if (!w->isVisible() || !control || w->focusProxy() || partOfAList(w))
                continue;
            ++checked;
            EXPECT_FALSE(accessibleName(w).isEmpty()) << c.name << ": " << describe(w).toStdString();
        }
        EXPECT_GT(checked, 0) << c.name;
        EXPECT_FALSE(accessibleName(dialog.get()).isEmpty()) << c.name;
    }
}

namespace {
QStringList partNames(QWidget* w)
{
    QStringList names;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    for (int i = 0; a && i < a->childCount(); ++i)
        names << a->child(i)->text(QAccessible::Name);
    return names;
}
}  // namespace

// What is painted is there in words: the high-score rows, the chart's bars, the play field's buttons.
TEST(AccessibleNames, PaintedTablesChartsAndButtonsHaveTextEquivalents)
{
    Everything e;
    e.table[0].score = 1234, e.table[0].level = 5, e.table[0].wordsPerMinute = 31, e.table[0].accuracy = 97;
    HighScoreName::store(e.table[0], "Ann");
    HighScoreWindow scores(nullptr, e.table, e.scoreFonts, HighScoreForm::List);
    scores.show();
    auto* rows = scores.findChild<QWidget*>("table");
    ASSERT_NE(rows, nullptr);
    const QStringList names = partNames(rows);
    ASSERT_EQ(names.size(), 10);
    EXPECT_TRUE(names[0].startsWith("1. Ann, score 1234, level 5, 31 words a minute, accuracy 97 percent")) << names[0].toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rows)->role(), QAccessible::List);

    ErrorChartData data;
    data.chartLabels[0] = 'f', data.chartValues[0] = 25.f;
    data.chartLabels[1] = ';', data.chartValues[1] = 12.5f;
    const ChartActions chart{[](Canvas&, Rect) {}, [](const Canvas&) {}, [](const Canvas&) {},
                             ErrorChartBarTexts(*MakeErrorChart(data, e.fonts))};
    AnalysisChartWindow chartWindow(nullptr, chart);
    EXPECT_EQ(partNames(chartWindow.findChild<QWidget*>("bars")),
              (QStringList{"f: 25 percent wrong", "semicolon: 12 percent wrong"}));

    MainWindow window;
    window.show();
    EXPECT_EQ(partNames(window.field()), (QStringList{"PLAY", "STOP", "PAUSE"}));
    FieldText paused{"Play field", "Paused. Press RESUME to go on.", {"PLAY", "STOP", "RESUME"}};
    window.field()->setFieldText(paused);
    EXPECT_EQ(partNames(window.field()), (QStringList{"PLAY", "STOP", "RESUME"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.field())->text(QAccessible::Description),
              "Paused. Press RESUME to go on.");
}

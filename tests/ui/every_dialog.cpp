// Every dialog and window of the game, each built over small sessions of its own.
#include "every_dialog.h"

#include "app/settings_file.h"
#include "desktop/font_chooser_dialog.h"
#include "desktop/help_viewer.h"
#include "desktop/main_window.h"
#include "desktop/qt_list_dialog.h"
#include "desktop/qt_name_entry_dialog.h"
#include "desktop/qt_report_dialog.h"
#include "history/class_history_dialog.h"
#include "keyboard/edit_key_map_dialog.h"
#include "typing/hand_note_dialog.h"
#include "typing/user_key_set_dialog.h"
#include "typing/user_speed_dialog.h"
#include "users/delete_user_dialog.h"
#include "users/new_user_dialog.h"
#include "users/select_user_dialog.h"

// Supplies the table of dialogs that the general checks run through. Each entry pairs a name for
// messages with a function that builds the widget from an Everything, and nothing is constructed
// until that function is called. The widgets are given sessions, fonts and tables that live in the
// Everything, so it has to outlive the widget built from it. Dialogs with more than one form, such
// as the key map with and without a picture font, have an entry for each.
HighScoreTable DefaultHighScores()
{
    // The defaults are written into a whole settings record, from which only the score table is
    // kept.
    SettingsRecord rec;
    ApplyDefaultSettings(rec);
    return rec.highScores;
}

namespace {
// Only the characters and the finger are filled in; the other values keep the defaults of the
// struct.
EditKeyMapValues KeyValues()
{
    EditKeyMapValues v;
    v.unshifted = "a", v.shifted = "A", v.finger = 3;
    return v;
}

// Every builder returns its own widget type, which converts to a unique_ptr to QWidget. Deleting
// through that base is fine because QWidget has a virtual destructor. A new dialog joins the
// checks by getting an entry here.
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
         // Passing the picture fonts instead of null is what sets this entry apart from the plain
         // one above.
         return std::make_unique<EditKeyMapDialog>(nullptr, KeyValues(), &e.game.pictureFonts(), e.game.keyMap);
     }},
    {"Report and Analysis",
     [](Everything& e) {
         // The callback does nothing, as the checks move the focus and need no action behind the
         // window.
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
         // One cell for each column, in the same order: the date, then the level.
         c.rows = {ListRow{std::string("12/18/2026"), std::string("7")}};
         c.buttons = {"OK", "Print"};
         // The button's number is ignored: either button closes the list.
         return std::make_unique<ListDialogWindow>(nullptr, c, [](int) { return ButtonAction::Close; });
     }},
    {"Name entry",
     [](Everything&) {
         return std::make_unique<NameEntryWindow>(nullptr, NameEntryRequest{"Picture font", "Name of the font:", "", 40});
     }},
    {"Report",
     [](Everything&) {
         // Figures, a captioned list, a check box and two buttons are all filled in, so that the
         // window has several kinds of control for the checks to walk through.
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
    {"Main window", [](Everything& e) {
         auto w = std::make_unique<MainWindow>();
         w->setWindowTitle("Pimwick");  // the game gives it its title
         // The menus refer to the window but have to live on after this function returns, so the
         // Everything keeps them. Building a second main window from the same Everything would
         // replace the menus of the first.
         e.menus = std::make_unique<QtMenus>(*w, nullptr);
         e.menus->setBar(MenuBar::TypingClass);
         return w;
     }},
};
}  // namespace

// A view of the table above, with nothing copied; it stays valid as long as the program runs. The
// table is filled during start-up, so this should not be called from the initialiser of a global
// in another file.
std::span<const DialogCase> EveryDialog() { return Dialogs; }

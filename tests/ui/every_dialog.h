// Every dialog and window of the game, each built over small sessions of its
// own, for the checks that hold for all of them: names, focus order.
#pragma once
#include "analysis/analysis_report_dialog.h"
#include "analysis/error_chart.h"
#include "app/game.h"
#include "desktop/qt_menus.h"
#include "history/class_history_dialog_port.h"
#include "scores/high_score_dialog.h"
#include "typing/fonts.h"
#include "users/user_dialogs.h"

#include "doubles/fake_platform.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <span>

struct Select : SelectUserSession {
    NameBox box{{"Ann"}};
    const NameBox& nameBox() const override { return box; }
    std::string initialName() const override { return ""; }
    NameBox::Edit nameEdited(const std::string& t, bool typed) override { return box.edited(t, typed); }
    Answer ok(const std::string&, const TypedPassword&) override { return Answer::Close; }
    void cancel() override {}
    Answer addNewUser() override { return Answer::StayOpen; }
};
// Answers the same whatever is typed: no name, password or file name is looked at.
struct NewUser : NewUserSession {
    NewUserChecks::Done nameLeft(const std::string&) override { return NewUserChecks::Done::Keep; }
    NewUserChecks::Done fileNameChanged(const std::string&) override { return NewUserChecks::Done::Enable; }
    bool done(const std::string&, const TypedPassword&, const std::string&) override { return true; }
};
struct Delete : DeleteUserSession {
    NameBox box{{"Ann"}};
    const NameBox& nameBox() const override { return box; }
    NameBox::Edit nameEdited(const std::string& t, bool typed) override { return box.edited(t, typed); }
    // Reports that the dialog can close without deleting anything, so "Ann" stays in the box.
    Answer deleteIt(const std::string&, const TypedPassword&, bool) override { return Answer::Close; }
};
// One recorded line gives the listing something to show; sorting, printing and exporting do
// nothing, so a check leaves no files behind.
struct History : ClassHistorySession {
    std::string userName() const override { return "Ann"; }
    std::vector<std::string> lines() const override { return {"12/18/2026 10:00 am    7    90    40     4   fj"}; }
    void sortBy(HistoryListing::Column) override {}
    void print() override {}
    void exportText() override {}
    void exportCsv() override {}
};

HighScoreTable DefaultHighScores();

// The order of the members matters: the game is built over the platform double, and the score
// fonts are made from the play field fonts, so each source stands before its user.
struct Everything {
    FakePlatform fp;
    Game game{fp.platform};
    Select select;
    NewUser newUser;
    Delete del;
    History history;
    PlayFieldFonts fonts = CreatePlayFieldFonts(SettingsRecord{});
    HighScoreTable table = DefaultHighScores();
    HighScoreFonts scoreFonts{fonts.typingFont(42), fonts.typingFont(18)};
    ErrorChartData chartData;
    ChartActions chart{[](Canvas&, Rect) {}, [](const Canvas&) {}, [](const Canvas&) {}, {"f: 25 percent"}};
    AnalysisReportView report;
    std::unique_ptr<QtMenus> menus;  // the main window's, which it does not own

    Everything()
    {
        report.user = "Ann";
        report.chartEnabled = true;
        report.detailLines = {"     f           f          8        80"};
    }
};

// Each call of build makes a new widget, which the caller owns.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Everything&)> build;
};

std::span<const DialogCase> EveryDialog();

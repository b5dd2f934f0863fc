// The game's modal dialogs on Qt: each call opens the subsystem's own dialog.
#pragma once
#include "app/dialogs.h"
#include "keyboard/edit_key_map_dialog.h"
#include "platform/dialog_set.h"
#include "platform/qt/qt_list_dialog.h"
#include "platform/qt/qt_name_entry_dialog.h"
#include "platform/qt/qt_report_dialog.h"
#include "platform/qt/qt_user_dialogs.h"
#include "records/analysis_report_dialog.h"
#include "scores/high_score_dialog.h"

class QWidget;

// Holds no dialog between calls, just the parent widget that each dialog is opened over. The
// parent is not owned and must outlive this object.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : m_parent(parent) {}
    std::optional<UserKeySetResult> userKeySet(const PictureFonts* pictureFont) override;
    std::optional<int> userSpeed() override;
    void handNote() override;

private:
    QWidget* m_parent;
};

// The per-purpose dialogs on Qt, one member each, provided by their interface.
struct QtDialogSet {
    // The one parent is handed to each dialog member. By the time the body runs all members exist,
    // so they can be registered in the set.
    explicit QtDialogSet(QWidget* parent)
        : list(parent), nameEntry(parent), report(parent), users(parent), history(parent), editKeyMap(parent),
          analysisReport(parent), analysisChart(parent), highScores(parent), resetHighScores(parent)
    {
        // The explicit template argument files the dialog under its interface and not its Qt
        // class. A new dialog therefore needs a member, an initialiser and a line here.
        set.provide<ListDialog>(list);
        set.provide<NameEntryDialog>(nameEntry);
        set.provide<ReportDialog>(report);
        set.provide<UserDialogs>(users);
        set.provide<HistoryDialogs>(history);
        set.provide<EditKeyMapPort>(editKeyMap);
        set.provide<AnalysisReportDialog>(analysisReport);
        set.provide<AnalysisChartDialog>(analysisChart);
        set.provide<HighScoreDialog>(highScores);
        set.provide<ResetHighScoresDialog>(resetHighScores);
    }
    // The set is filled from this object's own members, so the object stays where it was built.
    // Deleting the copy operations also rules out moving it.
    QtDialogSet(const QtDialogSet&) = delete;
    QtDialogSet& operator=(const QtDialogSet&) = delete;

    QtListDialog list;
    QtNameEntryDialog nameEntry;
    QtReportDialog report;
    QtUserDialogs users;
    QtHistoryDialogs history;
    QtEditKeyMap editKeyMap;
    QtAnalysisReportDialog analysisReport;
    QtAnalysisChartDialog analysisChart;
    QtHighScoreDialog highScores;
    QtResetHighScoresDialog resetHighScores;
    // Declared last, so it is destroyed before the dialogs registered in it.
    DialogSet set;
};

// The game's modal dialogs on Qt, each the subsystem's own dialog behind its interface.
#pragma once
#include "keyboard/edit_key_map_dialog.h"
#include "platform/dialog_set.h"
#include "desktop/qt_list_dialog.h"
#include "desktop/qt_name_entry_dialog.h"
#include "desktop/qt_report_dialog.h"
#include "desktop/qt_user_dialogs.h"
#include "analysis/analysis_report_dialog.h"
#include "analysis/family_page_dialog.h"
#include "scores/high_score_dialog.h"
#include "typing/hand_note_dialog.h"
#include "typing/user_key_set_dialog.h"
#include "typing/user_speed_dialog.h"

// Gathers the Qt dialogs in one object, all made with the same parent widget, and registers each
// of them in a DialogSet under the interface it stands for. Code that is handed the set can then
// reach a dialog by interface without knowing its Qt class.
class QWidget;

// The per-purpose dialogs on Qt, one member each, provided by their interface.
struct QtDialogSet {
    explicit QtDialogSet(QWidget* parent)
        : list(parent), nameEntry(parent), report(parent), users(parent), history(parent), editKeyMap(parent),
          analysisReport(parent), analysisChart(parent), highScores(parent), resetHighScores(parent), userKeySet(parent), userSpeed(parent),
          handNote(parent), familyPage(parent)
    {
        // The interface is spelled out as the template argument because the member's own type is
        // the Qt class. A new dialog needs three things: a member, its initialiser and a line
        // here.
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
        set.provide<UserKeySetPort>(userKeySet);
        set.provide<UserSpeedPort>(userSpeed);
        set.provide<HandNotePort>(handNote);
        set.provide<FamilyPagePort>(familyPage);
    }
    // Not copyable, so the set stays in the same object as the dialogs it was filled from.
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
    QtUserKeySet userKeySet;
    QtUserSpeed userSpeed;
    QtHandNote handNote;
    QtFamilyPage familyPage;
    // Declared last, so it is built after the dialogs and destroyed before them.
    DialogSet set;
};

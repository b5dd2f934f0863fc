// Scripted stand-ins for the per-purpose dialogs: each records what it was shown
// and answers as the test tells it; FakeDialogSet provides them all.
#pragma once
#include "analysis/family_page_port.h"
#include "keyboard/edit_key_map.h"
#include "doubles/fake_analysis_dialogs.h"
#include "platform/dialog_set.h"
#include "platform/list_dialog.h"
#include "platform/name_entry_dialog.h"
#include "platform/report_dialog.h"
#include "typing/hand_note_port.h"
#include "typing/user_key_set_port.h"
#include "typing/user_speed_port.h"
#include "doubles/fake_record_dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Presses the scripted buttons in order (each through the game's handler, as a
// click would), then closes with the last one the handler let close; -1 when none did.
class FakeListDialog : public ListDialog {
public:
    int show(const ListDialogContent& content, const std::function<ButtonAction(int)>& onButton) override
    {
        shown.push_back(content);
        std::deque<int> script = presses;
        while (!script.empty()) {
            int button = script.front();
            script.pop_front();
            if (!onButton || onButton(button) == ButtonAction::Close)
                return button;
        }
        return -1;
    }
    std::deque<int> presses;  // buttons pressed on every showing, in order
    std::vector<ListDialogContent> shown;
};

class FakeNameEntryDialog : public NameEntryDialog {
public:
    std::optional<std::string> ask(const NameEntryRequest& request) override
    {
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> answers;  // Cancel when empty
    std::vector<NameEntryRequest> requests;
};

class FakeReportDialog : public ReportDialog {
public:
    ReportAnswer show(const ReportContent& content) override
    {
        shown.push_back(content);
        if (answers.empty())
            return {-1, content.checked};
        ReportAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<ReportAnswer> answers;  // Escape when empty
    std::vector<ReportContent> shown;
};

// "Edit Key Map": records what it opened with; answers by the script (Cancel with
// the initial values when there is none).
class FakeEditKeyMap : public EditKeyMapPort {
public:
    EditKeyMapOutcome run(const EditKeyMapValues& initial, const PictureFonts* pictureFont,
                          const KeyboardLayoutMap&) override
    {
        opened.push_back(initial);
        withPictureFont.push_back(pictureFont != nullptr);
        return answer ? answer(initial) : EditKeyMapOutcome{false, initial};
    }
    std::function<EditKeyMapOutcome(const EditKeyMapValues&)> answer;
    std::vector<EditKeyMapValues> opened;
    std::vector<bool> withPictureFont;
};

class FakeUserKeySet : public UserKeySetPort {
public:
    std::optional<UserKeySetResult> ask(const PictureFonts* pictureFont) override
    {
        askedWithPictureFont.push_back(pictureFont != nullptr);
        return answer;
    }
    std::optional<UserKeySetResult> answer;  // Cancel when empty
    std::vector<bool> askedWithPictureFont;
};

class FakeUserSpeed : public UserSpeedPort {
public:
    std::optional<int> ask() override { ++asked; return answer; }
    std::optional<int> answer;  // Cancel when empty
    int asked = 0;
};

class FakeHandNote : public HandNotePort {
public:
    void show() override { ++shown; }
    int shown = 0;
};

// Draws the page once, as the window does, then presses the scripted buttons.
class FakeFamilyPage : public FamilyPagePort {
public:
    enum class Button { Print, SavePicture };
    void show(const FamilyPageActions& actions) override
    {
        pages.emplace_back(actions.size.width, actions.size.height, Colours::White);
        actions.draw(pages.back());
        for (Button b : script) {
            if (b == Button::Print)
                actions.print();
            else
                actions.savePicture(pages.back());
        }
    }
    std::vector<Button> script;  // pressed at every showing, in order
    std::vector<Canvas> pages;   // what each showing drew
};

struct FakeDialogSet {
    FakeDialogSet()
    {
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
    FakeDialogSet(const FakeDialogSet&) = delete;
    FakeDialogSet& operator=(const FakeDialogSet&) = delete;

    FakeListDialog list;
    FakeNameEntryDialog nameEntry;
    FakeReportDialog report;
    FakeUserDialogs users;
    FakeHistoryDialogs history;
    FakeEditKeyMap editKeyMap;
    FakeAnalysisReportDialog analysisReport;
    FakeAnalysisChartDialog analysisChart;
    FakeHighScoreDialog highScores;
    FakeResetHighScoresDialog resetHighScores;
    FakeUserKeySet userKeySet;
    FakeUserSpeed userSpeed;
    FakeHandNote handNote;
    FakeFamilyPage familyPage;
    DialogSet set;
};

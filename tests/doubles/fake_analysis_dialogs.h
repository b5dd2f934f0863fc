// Scripted stand-ins for the analysis and high-score dialogs: each records what
// it was shown and answers as the test tells it.
#pragma once
#include "analysis/analysis_dialogs.h"
#include "scores/high_score_dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class FakeAnalysisReportDialog : public AnalysisReportDialog {
public:
    struct Script {
        ReportChoice choice = ReportChoice::Dismissed;
        std::optional<bool> setCheckBox;  // clicked to this state before closing
        int prints = 0;                   // "Print..." pressed this often first
    };
    AnalysisReportAnswer show(const AnalysisReportView& report, const ReportLook& look,
                              const std::function<void()>& print) override
    {
        shown.push_back(report);
        looks.push_back(look);
        Script s;
        if (!scripts.empty())
            s = scripts.front(), scripts.pop_front();
        for (int i = 0; i < s.prints; ++i)
            print();
        return {s.choice, s.setCheckBox.value_or(report.popUpAfterPractice)};
    }
    std::deque<Script> scripts;  // Escape when empty
    std::vector<AnalysisReportView> shown;
    std::vector<ReportLook> looks;
};

// Paints the chart area once, as its first repaint, then runs the script.
class FakeAnalysisChartDialog : public AnalysisChartDialog {
public:
    struct Script {
        ChartChoice choice = ChartChoice::Done;
        int copies = 0;
        int saves = 0;
    };
    ChartChoice show(const ChartActions& actions) override
    {
        area = Canvas(areaSize.width, areaSize.height, Colours::LightGrey);
        actions.draw(area, {0, 0, areaSize.width, areaSize.height});
        ++shows;
        Script s;
        if (!scripts.empty())
            s = scripts.front(), scripts.pop_front();
        for (int i = 0; i < s.copies; ++i)
            actions.copy(area);
        for (int i = 0; i < s.saves; ++i)
            actions.savePicture(area);
        return s.choice;
    }
    std::deque<Script> scripts;  // "Done" when empty
    Size areaSize{330, 258};
    Canvas area{1, 1};
    int shows = 0;
};

class FakeHighScoreDialog : public HighScoreDialog {
public:
    struct Shown {
        HighScoreTable table;
        HighScoreForm form;
    };
    std::optional<std::string> show(const HighScoreTable& table, const HighScoreFonts&, HighScoreForm form) override
    {
        shown.push_back({table, form});
        if (answers.empty())
            return std::nullopt;
        std::optional<std::string> a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<std::string>> answers;  // Cancel when empty
    std::vector<Shown> shown;
};

class FakeResetHighScoresDialog : public ResetHighScoresDialog {
public:
    bool confirmReset() override
    {
        ++asked;
        if (answers.empty())
            return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<bool> answers;  // Cancel when empty
    int asked = 0;
};

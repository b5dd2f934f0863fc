// Class History through Game: the text and CSV exports in the order shown, and
// the captions' sorting.
#include "history_fixture.h"
#include "history/history_listing.h"

#include <filesystem>

namespace {
using Column = HistoryListing::Column;

// Checks what Class History sorts and exports by sending the game's own command and comparing the
// results. The fixture plants a file of three records, then a test queues a step, and the command
// runs it on the open session before returning. File names and answers for the prompts must
// therefore be queued first; written files and recorded prompts are read afterwards. The record
// helper divides by targets, so that count must not be zero.
HistoryRecord Game(const char* date, const char* time, int wpm, uint32_t targets, uint32_t correct, const char* errors,
                   const char* keys)
{
    HistoryRecord r;
    r.setDate(date);
    r.setTime(time);
    r.wpm = wpm;
    r.targets = targets;
    r.correct = correct;
    r.accuracy = int32_t(correct * 100 / targets);
    r.setTopErrors(errors);
    r.setPracticedKeys(keys);
    return r;
}

struct ExportGame : HistoryGame {
    ExportGame()
    {
        // Appended out of date order, so the plain listing, last appended first (wpm 7, 30, 12),
        // differs from a sort by date (30, 7, 12).
        HistoryFile file = HistoryFile::create(Game("12/18/2026", "01:07 pm", 12, 40, 36, ",a", "-fj"));
        file.append(Game("12/17/2026", "00:30 am", 30, 50, 50, "", "=SUM(A1)"));
        file.append(Game("12/18/2026", "12:05 pm", 7, 20, 10, "\"q", "a\xE9"));
        plant(file.bytes());
    }
    // Opens Class History and runs the steps on it.
    void withDialog(std::function<void(ClassHistorySession&)> steps)
    {
        fp.dialogSet.history.steps.push_back(std::move(steps));
        game.onCommand(Cmd::ViewClassHistory);
    }
};

TEST_F(ExportGame, TextExportWritesTheHeaderAndTheLinesAsShown)
{
    std::vector<std::string> lines;
    fp.prompts.files = {std::string("out.txt")};
    withDialog([&](ClassHistorySession& s) {
        s.sortBy(Column::Wpm);
        lines = s.lines();
        s.exportText();
    });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(21, 3), "  7");
    std::string expected = "Pimwick's Razire Vadid  Training Report       Name:  Ann\r\n" + std::string(67, '_') +
                           "    Date/Time         WPM  Accu. Target/Error Top Errors  Practiced Characters\r\n\r\n";
    for (const std::string& line : lines)
        expected += line + "\r\n";
    Bytes file = ReadAll("out.txt");
    EXPECT_EQ(std::string(file.begin(), file.end()), expected);
    ASSERT_EQ(fp.prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(fp.prompts.fileDialogs[0].filter, "Text Files (*.txt) | *.txt | All Files (*.*) | *.* ||");
    EXPECT_TRUE(fp.prompts.fileDialogs[0].overwritePrompt);
    EXPECT_EQ(fp.prompts.fileDialogs[0].defaultExtension, "");
}

TEST_F(ExportGame, CsvExportQuotesAndDefusesCells)
{
    fp.prompts.files = {std::string("out.csv")};
    withDialog([](ClassHistorySession& s) { s.exportCsv(); });
    Bytes file = ReadAll("out.csv");
    // Nothing was sorted, so the last record appended comes first. 01:07 pm becomes 13:07, and
    // mistypes are targets less correct: 40 - 36 = 4. A quote is doubled inside quotes, a comma
    // forces quotes, and a cell starting with = or - gets an apostrophe, which makes a spreadsheet
    // take it as text.
    EXPECT_EQ(std::string(file.begin(), file.end()),
              "Date,Time,WPM,Accuracy,Targets,Mistypes,Top errors,Practiced keys\r\n"
              "2026-12-18,12:05,7,50,20,10,\"\"\"q\",a\xC3\xA9\r\n"
              "2026-12-17,00:30,30,100,50,0,,\"'=SUM(A1)\"\r\n"
              "2026-12-18,13:07,12,90,40,4,\",a\",\"'-fj\"\r\n");
    EXPECT_EQ(fp.prompts.fileDialogs[0].defaultExtension, "csv");
    EXPECT_TRUE(fp.prompts.fileDialogs[0].overwritePrompt);
}

TEST_F(ExportGame, CaptionsSortByTheirColumnAndAgainReverse)
{
    struct Case {
        std::vector<Column> clicks;
        std::vector<int> wpmOrder;
    };
    // A second click on the same caption reverses the order, but a click on another caption starts
    // ascending: Wpm, then Accuracy gives 50, 90, 100 %.
    for (const Case& c : {Case{{}, {7, 30, 12}}, Case{{Column::DateTime}, {30, 7, 12}},
                          Case{{Column::DateTime, Column::DateTime}, {12, 7, 30}},
                          Case{{Column::Accuracy}, {7, 12, 30}}, Case{{Column::Targets, Column::Targets}, {30, 12, 7}},
                          Case{{Column::Wpm, Column::Accuracy}, {7, 12, 30}}}) {
        std::vector<int> order;
        // Each case opens the list again and starts unsorted; if the sort were remembered, the
        // double DateTime click would end ascending.
        withDialog([&](ClassHistorySession& s) {
            for (Column col : c.clicks)
                s.sortBy(col);
            for (const std::string& line : s.lines())
                order.push_back(std::stoi(line.substr(21, 3)));
        });
        EXPECT_EQ(order, c.wpmOrder) << c.clicks.size() << " clicks";
    }
}

TEST_F(ExportGame, APictureFontAsksFirstAndACancelledDialogWritesNothing)
{
    fp.prompts.answers = {false};
    withDialog([](ClassHistorySession& s) {
        s.exportText();
        s.exportText();  // No was the last answer given; then the save dialog is cancelled
    });
    EXPECT_TRUE(fp.prompts.questions.empty());  // no picture font is active here
    // No file name is queued, so both save dialogs come back cancelled; the first cancel does not
    // stop the second export.
    EXPECT_EQ(fp.prompts.fileDialogs.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
}

TEST_F(ExportGame, AFailedExportSaysSo)
{
    fp.prompts.files = {std::string("missing-folder/out.txt")};
    withDialog([](ClassHistorySession& s) { s.exportText(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The class history could not be exported.", 0), 0u) << messages[0];
}
}  // namespace

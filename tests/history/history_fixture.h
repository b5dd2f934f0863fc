// A game on the doubles in a fresh folder with a current user, and helpers for history files.
#pragma once
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "history/build_history_record.h"
#include "records/files.h"
#include "history/history.h"
#include "history/history_file.h"
#include "users/users.h"

#include <gtest/gtest.h>

#include <string>

inline Bytes ReadAll(const std::string& name) { return Files().read(name).bytes; }

inline HistoryRecord RecordWithWpm(int wpm)
{
    HistoryRecord r;
    r.setDate("12/18/2026");
    r.setTime("10:00 am");
    r.wpm = wpm;
    r.targets = 40;
    r.correct = 36;
    r.accuracy = 90;
    r.setPracticedKeys("fj ");
    return r;
}

// A file of n records appended in order, record k with wpm k.
inline Bytes FileOfRecords(int n)
{
    HistoryFile file = HistoryFile::create(RecordWithWpm(1));
    for (int k = 2; k <= n; ++k)
        file.append(RecordWithWpm(k));
    return file.bytes();
}

struct HistoryGame : ::testing::Test {
    HistoryGame()
    {
        game.users().currentUser.setName("Ann");
        game.users().currentUser.setFileName("ann.usr");
    }
    void plant(const Bytes& bytes) { ASSERT_EQ(Files().save("ann.usr", bytes), FileError::None); }
    std::vector<std::string> listed()
    {
        game.onCommand(Cmd::ViewClassHistory);
        return fp.dialogSet.history.openings.back().lines;
    }
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
    std::vector<std::string>& messages = fp.prompts.messages;
    std::vector<std::string>& questions = fp.prompts.questions;
};

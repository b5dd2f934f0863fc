// Three learners in a fresh folder: Anna with three games, Ben with two and
// Cleo with none, in USERS.REC and their history files.
#pragma once
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "history/history_file.h"
#include "records/files.h"
#include "users/user_list.h"

#include <string>
#include <vector>

struct FixtureGame {
    int wpm, accuracy;
    const char* topErrors;
};

inline HistoryRecord FixtureRecord(const FixtureGame& g)
{
    HistoryRecord r;
    r.setDate("12/18/2026");
    r.setTime("10:00 am");
    r.wpm = g.wpm;
    r.accuracy = g.accuracy;
    r.targets = 100;
    r.correct = uint32_t(g.accuracy);
    r.setTopErrors(g.topErrors);
    return r;
}

// The games oldest first, as they were played.
inline void PlantHistory(const std::string& fileName, const std::vector<FixtureGame>& games)
{
    HistoryFile file = HistoryFile::create(FixtureRecord(games.at(0)));
    for (size_t i = 1; i < games.size(); ++i)
        file.append(FixtureRecord(games[i]));
    Files().save(fileName, file.bytes());
}

inline UserRecord Learner(const std::string& name, const std::string& fileName)
{
    UserRecord r;
    r.setName(name);
    r.setFileName(fileName);
    return r;
}

struct FamilyFolder {
    ScopedWorkDirectory dir;  // first: the files below go into it
    FamilyFolder()
    {
        UserList list = UserList::create(Learner("Anna", "anna.usr"));
        list.add(Learner("Ben", "ben.usr"));
        list.add(Learner("Cleo", "cleo.usr"));
        Files().save("USERS.REC", list.bytes());
        PlantHistory("anna.usr", {{10, 80, "jf"}, {18, 92, "j"}, {14, 88, "jk"}});
        PlantHistory("ben.usr", {{25, 95, ""}, {22, 97, "q"}});
    }
};

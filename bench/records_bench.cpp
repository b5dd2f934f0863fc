// Users and history: hashing and verifying a password (time, and the process's
// peak memory), filling the name box from 200 and 2,000 users, one append to a
// full history file (read, ring, atomic save) and listing its 200 records.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "records/files.h"
#include "history/history.h"
#include "history/history_file.h"
#include "history/history_listing.h"
#include "users/name_box.h"
#include "users/passwords.h"
#include "users/user_list.h"
#include "users/users.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {
// The kernel keeps this as a high-water mark for the whole process, so it never falls: a benchmark
// run later also reports peaks reached by earlier ones. Linux gives it in KiB, hence the division
// by 1024.
double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void HashPassword(benchmark::State& state)
{
    StartPasswordLibrary();
    UserRecord r;
    for (auto _ : state)
        benchmark::DoNotOptimize(StorePassword(r, "s3cr3t!x"));
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(HashPassword)->Unit(benchmark::kMillisecond);

void VerifyPassword(benchmark::State& state)
{
    StartPasswordLibrary();
    UserRecord r;
    // Hashed once before the loop, so that only the check against the stored result is timed.
    StorePassword(r, "s3cr3t!x");
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckPassword(r, "s3cr3t!x"));
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(VerifyPassword)->Unit(benchmark::kMillisecond);

Bytes ListOfUsers(int n)
{
    UserRecord first = DefaultUser();
    UserList list = UserList::create(first);
    // Starts at 1 because the default user already fills the first place, which makes n users in
    // all.
    for (int i = 1; i < n; ++i) {
        UserRecord u;
        // The multiplier scatters the numbers so that names don't arrive in sorted order: i = 1
        // gives 7919, i = 13 gives 2944. The modulus is prime, so no number repeats for the sizes
        // used here.
        u.setName("Learner number " + std::to_string(i * 7919 % 100003));
        u.setFileName("u" + std::to_string(i) + ".usr");
        list.add(u);
    }
    return list.bytes();
}

void FillNameBox(benchmark::State& state)
{
    const Bytes file = ListOfUsers(int(state.range(0)));
    for (auto _ : state) {
        // Parsing is inside the loop, so the time covers the way from file bytes to filled box.
        std::optional<UserList> list = UserList::parse(file);
        NameBox box(list->names());
        benchmark::DoNotOptimize(box.names().data());
    }
}
BENCHMARK(FillNameBox)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

struct HistoryBench {
    HistoryBench()
    {
        game.users().currentUser.setName("Ann");
        game.users().currentUser.setFileName("ann.usr");
        HistoryRecord r;
        r.setDate("12/18/2026");
        r.setTime("10:00 am");
        r.setPracticedKeys("fjdkslaghrueiwoqptyvmcnxbz ");
        HistoryFile file = HistoryFile::create(r);
        // The record given to create is the first, so counting from 2 brings the file to 200.
        for (int k = 2; k <= 200; ++k)
            file.append(r);
        // Saved under the current user's file name, set above.
        Files().save("ann.usr", file.bytes());
    }
    // Members are built in this order and destroyed in reverse: the folder is there before the
    // game is constructed and outlives it, and the platform outlives the game that uses it.
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
};

void AppendHistoryRecord(benchmark::State& state)
{
    HistoryBench b;
    HistoryRecord r;
    r.setDate("12/19/2026");
    for (auto _ : state)
        benchmark::DoNotOptimize(b.game.history().appendHistoryRecord(r));
}
BENCHMARK(AppendHistoryRecord)->Unit(benchmark::kMicrosecond);

void ListHistory(benchmark::State& state)
{
    HistoryBench b;
    // Each pass reads the history again and builds a new listing, so both are timed.
    for (auto _ : state) {
        HistoryListing listing(b.game.history().readListing());
        benchmark::DoNotOptimize(listing.lines().size());
    }
}
BENCHMARK(ListHistory)->Unit(benchmark::kMicrosecond);
}  // namespace

// What an option change costs on disk: the settings record saved atomically
// (written, synced, renamed, folder synced) and read back, in a scratch folder
// of the temporary-files file system.
#include "doubles/work_directory.h"
#include "records/files.h"

#include <benchmark/benchmark.h>

namespace {
void SaveSettingsRecordAtomically(benchmark::State& state)
{
    ScopedWorkDirectory dir;
    Files files;
    Bytes record(1236, 0x5A);
    for (auto _ : state)
        benchmark::DoNotOptimize(files.save("PIMWICK.REC", record));
}
BENCHMARK(SaveSettingsRecordAtomically)->Unit(benchmark::kMicrosecond);

void ReadSettingsRecord(benchmark::State& state)
{
    ScopedWorkDirectory dir;
    Files files;
    files.save("PIMWICK.REC", Bytes(1236, 0x5A));
    for (auto _ : state)
        benchmark::DoNotOptimize(files.read("pimwick.rec", 1236));  // found ignoring case
}
BENCHMARK(ReadSettingsRecord)->Unit(benchmark::kMicrosecond);
}  // namespace

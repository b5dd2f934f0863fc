// Fuzzes both .kmp readers, the writer and every lookup that follows a read map.
#include "keyboard/glyph_cells.h"
#include "keyboard/kmp_file.h"

#include <cstddef>
#include <cstdint>

// Feeds the input to both map readers, each starting from the built-in layout, and traps if a
// resulting map exceeds the key limit, serializes to the wrong length or, for the chosen map,
// changes when written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Bytes file(data, data + size);
    KeyboardLayoutMap chosen;
    BuildBuiltInLayout(chosen);
    // Copied before either reader runs, so both start from the same layout.
    KeyboardLayoutMap startup = chosen;

    ApplyMapFileBytes(chosen, file);
    ApplyStartupMapBytes(startup, file);

    for (const KeyboardLayoutMap* map : {&chosen, &startup}) {
        if (map->keyCount() > MaxKeys || map->lastKeyIndex >= MaxKeys)
            __builtin_trap();
        Bytes saved = SerializeKmp(*map);
        if (saved.size() != size_t(KmpHeader::Size + 10 * map->keyCount()))
            __builtin_trap();
        // Volatile keeps the compiler from dropping the lookups below, whose results nothing else
        // uses.
        volatile int sink = 0;
        for (int c = 0; c < 256; ++c) {
            sink += map->keyOf(uint8_t(c)).x;
            if (auto cell = GlyphSource(*map, uint8_t(c)))
                sink += cell->left;
        }
        for (int i = 0; i <= map->lastKeyIndex; ++i)
            sink += map->entries[size_t(i)].finger;
    }

    // Read back what was written: the same entries again.
    KeyboardLayoutMap again;
    BuildBuiltInLayout(again);
    ApplyMapFileBytes(again, SerializeKmp(chosen));
    for (int i = 0; i < chosen.keyCount(); ++i)
        if (!(again.entries[size_t(i)] == chosen.entries[size_t(i)]))
            __builtin_trap();
    return 0;
}

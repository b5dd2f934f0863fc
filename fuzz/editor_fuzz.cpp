// Fuzzes a map read at start-up as the key-map editor and the tags then use it:
// the tags drawn, the marker walked over every key and each key dragged.
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "keyboard/custom_tags.h"
#include "keyboard/key_map_editor.h"
#include "keyboard/kmp_file.h"
#include "typing/play_field_renderer.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
struct Harness {
    FakePlatform fp;
    Game game{fp.platform};
    Harness() { game.createWindow(); }
};
std::unique_ptr<QGuiApplication> app;
std::unique_ptr<Harness> harness;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(*argc, *argv);
    harness = std::make_unique<Harness>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Game& game = harness->game;
    FakePlatform& fp = harness->fp;
    KeyboardLayoutMap& map = game.keyMap;
    BuildBuiltInLayout(map);
    ApplyStartupMapBytes(map, Bytes(data, data + size));
    game.customTags().drawCustomTags(game.playField);

    KeyMapEditor& editor = game.keyMapEditor();
    editor.start();
    for (int i = 0; i < MaxKeys + 2; ++i) {
        // Grab the marker where it shows, drag it somewhere the input names, let go.
        const Sprite& marker = game.renderer().sprites.keyHighlight;
        const int to = size > 0 ? data[size_t(i) % size] : i;
        game.onMouseDown(marker.x() + 10, marker.y() + 10);
        game.onMouseMove(to * 3 - 100, to * 2 + 50);
        game.onMouseUp(to * 3 - 100, to * 2 + 50);
        const KeyMapEntry& key = map.entries[editor.currentKeyIndex % MaxKeys];
        if (editor.dragging || editor.currentKeyIndex >= MaxKeys || key.x < KeyMapEditor::MinX ||
            key.x > KeyMapEditor::MaxX || key.y < KeyMapEditor::MinY || key.y > KeyMapEditor::MaxY)
            __builtin_trap();
        editor.step(EditorButton::Next);
    }
    if (editor.currentKeyIndex > std::max<int>(0, map.lastKeyIndex))
        __builtin_trap();
    editor.finish();
    fp.prompts.messages.clear();
    fp.clock.sleeps.clear();
    return 0;
}

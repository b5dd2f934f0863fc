// Fuzzes a map read at start-up as the key-map editor and the tags then use it:
// the tags drawn, then a short script of the learner's actions at the input's
// end (drags, clicks, the three buttons, Ctrl+Z, the key dialog's answers), each
// followed by the editor's own promises. A fresh game for every input, so that
// nothing one input leaves behind counts against the next and leak checking
// stays meaningful.
#include "fuzz_check.h"
#include "app/game.h"
#include "doubles/fake_dialogs.h"
#include "doubles/fake_platform.h"
#include "keyboard/custom_tags.h"
#include "keyboard/edit_key_map.h"
#include "keyboard/key_map_editor.h"
#include "keyboard/kmp_file.h"
#include "typing/play_field_renderer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {
struct Harness {
    FakePlatform fp;
    Game game{fp.platform};
    Harness()
    {
        game.createWindow();
        // Done's save always fails, so the editor stays on and nothing is written.
        fp.files.openFault = [](const std::string&, int) { return EACCES; };
    }
};
QGuiApplication* app = nullptr;

// The application ends before Qt's own globals, as it would at the end of main:
// the handler is registered once the warm-up has created those globals.
void tearDown()
{
    delete app;
    app = nullptr;
}

enum class Action : uint8_t { Drag, Click, Next, Previous, Done, Undo, Press, EditDialog, Count };

// The key the last drag moved and where it was before, for Ctrl+Z.
struct LastDrag {
    int index;
    int16_t x, y;
};

// Inside the marker, where a press grabs it.
EditorPoint onMarker(const KeyMapEditor& editor)
{
    EditorPoint p = KeyMapEditor::reachablePlace(editor.currentKey());
    return {p.x + 10, p.y + 10};
}

void click(Game& game, int x, int y)
{
    game.onMouseDown(x, y);
    game.onMouseUp(x, y);
}

// A button pressed: its step, unless the marker lies over it and takes the press.
int afterButton(Game& game, int x, int y, int step)
{
    KeyMapEditor& editor = game.keyMapEditor();
    const int index = editor.currentKeyIndex, last = game.keyMap.lastKeyIndex;
    const bool onMarkerToo = editor.markerHit(x, y);
    click(game, x, y);
    if (onMarkerToo || (step > 0 && !(index < last && index + 1 < MaxKeys)) || (step < 0 && index == 0))
        return index;
    return index + step;
}

void act(Harness& harness, FuzzedDataProvider& in, std::optional<LastDrag>& lastDrag)
{
    Game& game = harness.game;
    KeyMapEditor& editor = game.keyMapEditor();
    KeyboardLayoutMap& map = game.keyMap;
    const auto action = Action(in.ConsumeIntegralInRange<uint8_t>(0, uint8_t(Action::Count) - 1));
    const int x = in.ConsumeIntegralInRange(-100, 740), y = in.ConsumeIntegralInRange(-100, 550);
    const int index = editor.currentKeyIndex;
    const KeyMapEntry before = editor.currentKey();
    const EditorPoint grab = onMarker(editor);
    switch (action) {
    case Action::Drag: {
        game.onMouseDown(grab.x, grab.y);
        game.onMouseMove(x, y);
        game.onMouseUp(x, y);
        const KeyMapEntry& key = map.entries[size_t(index)];
        check(key.x == std::clamp(x - 10, KeyMapEditor::MinX, KeyMapEditor::MaxX));
        check(key.y == std::clamp(y - 10, KeyMapEditor::MinY, KeyMapEditor::MaxY));
        lastDrag = LastDrag{index, before.x, before.y};
        break;
    }
    case Action::Click:
        click(game, grab.x, grab.y);
        check(editor.currentKey() == before);
        break;
    case Action::Next: check(afterButton(game, 30, 315, +1) == editor.currentKeyIndex); break;
    case Action::Previous: check(afterButton(game, 30, 380, -1) == editor.currentKeyIndex); break;
    case Action::Done: click(game, 30, 348); break;  // the save fails: the editor stays on
    case Action::Undo:
        game.onChar(26);
        if (lastDrag) {
            const KeyMapEntry& key = map.entries[size_t(lastDrag->index)];
            check(key.x == lastDrag->x && key.y == lastDrag->y);
        }
        lastDrag.reset();
        break;
    case Action::Press: {
        // Anywhere: a button, the marker or nothing. The grab is a drag only when it moves.
        const bool grabbed = editor.markerHit(x, y);
        game.onMouseDown(x, y);
        game.onMouseMove(y, x);
        game.onMouseUp(y, x);
        if (grabbed)
            lastDrag = LastDrag{index, before.x, before.y};
        break;
    }
    case Action::EditDialog: {
        const bool ok = in.ConsumeBool();
        const int lastKey = in.ConsumeIntegralInRange(-5, 60), finger = in.ConsumeIntegralInRange(-1, 9);
        const char unshifted = in.ConsumeIntegral<char>(), shifted = in.ConsumeIntegral<char>();
        harness.fp.dialogSet.editKeyMap.answer = [&](const EditKeyMapValues& shown) {
            EditKeyMapValues v = shown;
            v.lastKey = lastKey;
            v.finger = finger;
            v.unshifted = std::string(1, unshifted);
            v.shifted = std::string(1, shifted);
            return EditKeyMapOutcome{ok && !OkRefusal(v), v};
        };
        game.onMouseDown(grab.x, grab.y);
        game.onMouseUp(grab.x, grab.y);
        game.onDoubleClick(grab.x, grab.y);
        game.onMouseUp(grab.x, grab.y);
        harness.fp.dialogSet.editKeyMap.answer = nullptr;
        break;
    }
    case Action::Count: break;
    }
    check(!editor.dragging && editor.keyMapCreation == 1);
    check(editor.currentKeyIndex < MaxKeys && map.lastKeyIndex >= -1 && map.lastKeyIndex < MaxKeys);
}

int runOne(const uint8_t* data, size_t size)
{
    Harness harness;
    Game& game = harness.game;
    // The last byte gives the script's length, the script lies before it and the
    // map file at the front, so that map files seed the corpus as they are.
    const size_t scriptSize = size > 0 ? std::min<size_t>(data[size - 1] % 64, size - 1) : 0;
    const size_t mapSize = size > 0 ? size - 1 - scriptSize : 0;

    KeyboardLayoutMap& map = game.keyMap;
    BuildBuiltInLayout(map);
    ApplyStartupMapBytes(map, Bytes(data, data + mapSize));
    game.customTags().drawCustomTags(game.playField);

    game.keyMapEditor().start();
    FuzzedDataProvider actions(data + mapSize, scriptSize);
    std::optional<LastDrag> lastDrag;
    while (actions.remaining_bytes() > 0)
        act(harness, actions, lastDrag);
    game.keyMapEditor().finish();
    return 0;
}
// Qt keeps every glyph and fallback font it has met. Meeting all 256 characters
// once here keeps those caches from growing in the runs, where each growth
// would cost a leak scan.
void warmUp(Game& game)
{
    KeyboardLayoutMap& map = game.keyMap;
    for (int first = 0; first < 256; first += 2 * MaxKeys) {
        BuildBuiltInLayout(map);
        for (int i = 0; i < MaxKeys; ++i) {
            map.entries[size_t(i)].shiftedChar = uint8_t(first + 2 * i);
            map.entries[size_t(i)].unshiftedChar = uint8_t(first + 2 * i + 1);
        }
        game.customTags().drawCustomTags(game.playField);
    }
    // A drag, Next, Done and the key dialog once, on the built-in map.
    BuildBuiltInLayout(map);
    KeyMapEditor& editor = game.keyMapEditor();
    editor.start();
    const EditorPoint grab = onMarker(editor);
    game.onMouseDown(grab.x, grab.y);
    game.onMouseMove(300, 300);
    game.onMouseUp(300, 300);
    click(game, 30, 315);
    click(game, 30, 348);
    const EditorPoint next = onMarker(editor);
    game.onDoubleClick(next.x, next.y);
    editor.finish();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(*argc, *argv);
    Harness warm;
    warmUp(warm.game);
    std::atexit(tearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return runOne(data, size); }

// What the game does around the key-map editor's decisions: the button
// animation, the save at Done and the "Edit Key Map" dialog.
#include "app/key_map_editor_commands.h"

#include "app/game.h"
#include "keyboard/edit_key_map.h"
#include "keyboard/key_map_editor.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/dialog_set.h"
#include "platform/prompts.h"
#include "platform/window.h"
#include "typing/play_field_renderer.h"

namespace {
constexpr int ButtonPressMs = 200;
constexpr char CancelledSaveFile[] = "TEMP_KMP.KMP";
constexpr char CancelledSaveMessage[] =
    "You have clicked the CANCEL button.  The key-map you just edited will be saved to TEMP_KMP.KMP.";

FileDialogOptions saveDialogOptions(const Game& game)
{
    FileDialogOptions o;
    o.title = "Save Keyboard Layout Map File";
    o.filter = "Keyboard Layout Map Files (*.kmp)|*.kmp|All Files (*.*)|*.*||";
    o.defaultExtension = "kmp";
    o.showReadOnlyBox = false;
    o.overwritePrompt = true;
    o.initialDirectory = game.shell.programDirectory;
    return o;
}

// The editor's faces and marker where they were, on the window and the PlayField.
void showEditor(Game& game)
{
    KeyMapEditor& editor = game.keyMapEditor();
    editor.drawButtons(game.playField);
    game.fullRedraw();
}

// Done: the normal buttons back, the map saved. A save that fails leaves the
// editor on, so that Done saves again.
void finishKeyMap(Game& game)
{
    KeyMapEditor& editor = game.keyMapEditor();
    game.renderer().drawButtons(game.playField);
    editor.finish();
    game.repaint();  // the marker goes with the copy from the PlayField
    game.fullRedraw();
    Prompts& prompts = game.platform().prompts;
    bool saved;
    if (std::optional<std::string> path = prompts.saveFile(saveDialogOptions(game))) {
        saved = game.keyMaps().saveMapFile(*path, true);
    } else {
        prompts.message(CancelledSaveMessage);
        saved = game.keyMaps().saveMapFile(CancelledSaveFile, false);
    }
    if (!saved) {
        editor.keyMapCreation = 1;
        showEditor(game);
    }
}
}  // namespace

void CreateKeyMap(Game& game)
{
    if (game.shell.gameRunning)
        game.abortGame();
    KeyMapEditor& editor = game.keyMapEditor();
    std::string outOfReach = editor.start();
    editor.drawButtons(game.playField);
    if (!outOfReach.empty()) {
        game.platform().window.flush();
        game.platform().prompts.message(outOfReach, PromptIcon::Information);
    }
}

void KeyMapEditorMouseDown(Game& game, int x, int y)
{
    KeyMapEditor& editor = game.keyMapEditor();
    std::optional<EditorButton> button = editor.mouseDown(x, y);
    if (!button)
        return;
    editor.drawButtons(game.window(), *button);
    game.wait(ButtonPressMs);
    editor.drawButtons(game.window());
    if (*button == EditorButton::Done)
        finishKeyMap(game);
    else
        editor.step(*button);
}

void KeyMapEditorDoubleClick(Game& game, int x, int y)
{
    KeyMapEditor& editor = game.keyMapEditor();
    if (!editor.keyMapCreation || !editor.markerHit(x, y))
        return;
    editor.dragging = false;  // the double-click's first press grabbed the marker
    KeyboardLayoutMap& map = game.keyMap;
    const int index = editor.currentKeyIndex;
    const PictureFonts* pictureFont = game.pictureFonts().pictureFontActive ? &game.pictureFonts() : nullptr;
    EditKeyMapOutcome outcome =
        game.platform().dialogSet.get<EditKeyMapPort>().run(FillEditKeyMap(map, index), pictureFont, map);
    if (outcome.accepted)
        WriteEditedKey(map.entries[size_t(index) % MaxKeys], outcome.values);
    game.repaint();
    TakeDialogCounts(map, outcome.values);
    editor.showMarker();  // the repaint took it from the window
}

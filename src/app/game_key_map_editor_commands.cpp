// Game: what it does around the key-map editor's decisions, the button
// animation, the save at Done and the "Edit Key Map" dialog.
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

FileDialogOptions saveDialogOptions(const std::string& programDirectory)
{
    FileDialogOptions o;
    o.title = "Save Keyboard Layout Map File";
    o.filter = "Keyboard Layout Map Files (*.kmp)|*.kmp|All Files (*.*)|*.*||";
    o.defaultExtension = "kmp";
    o.showReadOnlyBox = false;
    o.overwritePrompt = true;
    o.initialDirectory = programDirectory;
    o.sidebarFolders = {programDirectory};  // one click back to the shipped maps
    return o;
}
}  // namespace

// Done: the normal buttons back, the map saved. A save that fails leaves the
// editor on, so that Done saves again.
void Game::finishKeyMap()
{
    KeyMapEditor& editor = keyMapEditor();
    renderer().drawButtons(playField);
    editor.finish();
    repaint();  // the marker goes with the copy from the PlayField
    fullRedraw();
    Prompts& prompts = m_platform.prompts;
    bool saved;
    if (std::optional<std::string> path = prompts.saveFile(saveDialogOptions(shell.programDirectory))) {
        saved = keyMaps().saveMapFile(*path, true, Files::Links::Follow);  // the learner's own choice
    } else {
        prompts.message(CancelledSaveMessage);
        saved = keyMaps().saveMapFile(CancelledSaveFile, false);
    }
    if (!saved) {
        // The editor's faces and marker where they were, on the window and the PlayField.
        editor.keyMapCreation = 1;
        editor.drawButtons(playField);
        fullRedraw();
    }
}

void Game::createKeyMap()
{
    if (shell.gameRunning)
        abortGame();
    KeyMapEditor& editor = keyMapEditor();
    std::string outOfReach = editor.start();
    editor.drawButtons(playField);
    if (!outOfReach.empty()) {
        m_platform.window.flush();
        m_platform.prompts.message(outOfReach, PromptIcon::Information);
    }
}

void Game::keyMapEditorMouseDown(int x, int y)
{
    KeyMapEditor& editor = keyMapEditor();
    std::optional<EditorButton> button = editor.mouseDown(x, y);
    if (!button)
        return;
    editor.drawButtons(window(), *button);
    wait(ButtonPressMs);
    editor.drawButtons(window());
    if (*button == EditorButton::Done)
        finishKeyMap();
    else
        editor.step(*button);
}

void Game::keyMapEditorDoubleClick(int x, int y)
{
    KeyMapEditor& editor = keyMapEditor();
    if (!editor.keyMapCreation || !editor.markerHit(x, y))
        return;
    editor.dragging = false;  // the double-click's first press grabbed the marker
    const int index = editor.currentKeyIndex;
    const PictureFonts* pictureFont = pictureFonts().pictureFontActive ? &pictureFonts() : nullptr;
    EditKeyMapOutcome outcome =
        m_platform.dialogSet.get<EditKeyMapPort>().run(FillEditKeyMap(keyMap, index), pictureFont, keyMap);
    if (outcome.accepted)
        WriteEditedKey(keyMap.entries[size_t(index) % MaxKeys], outcome.values);
    repaint();
    TakeDialogCounts(keyMap, outcome.values);
    editor.showMarker();  // the repaint took it from the window
}

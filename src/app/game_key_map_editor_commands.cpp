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
        saved = keyMaps().saveMapFile(*path, true);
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
    if (std::optional<EditorButton> button = keyMapEditor().mouseDown(x, y))
        pressEditorButton(*button);
}

void Game::pressEditorButton(EditorButton button)
{
    KeyMapEditor& editor = keyMapEditor();
    editor.drawButtons(window(), button);
    wait(ButtonPressMs);
    editor.drawButtons(window());
    if (button == EditorButton::Done)
        finishKeyMap();
    else
        editor.step(button);
}

void Game::keyMapEditorDoubleClick(int x, int y)
{
    KeyMapEditor& editor = keyMapEditor();
    if (!editor.keyMapCreation || !editor.markerHit(x, y))
        return;
    editor.dragging = false;  // the double-click's first press grabbed the marker
    editCurrentKey();
}

void Game::editCurrentKey()
{
    KeyMapEditor& editor = keyMapEditor();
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

// The editor from the keyboard: Tab and Shift+Tab walk the keys as Next and
// Previous do, the arrows move the marker (with Shift ten times as far), Enter
// opens the key's fields and Escape is Done.
bool Game::keyMapEditorKey(uint8_t ch)
{
    if (!keyMapEditor().keyMapCreation || shell.gameRunning)
        return false;
    constexpr uint8_t Tab = 9, Enter = 13, Escape = 27;
    if (ch == Tab)
        pressEditorButton(EditorButton::Next);
    else if (ch == Escape)
        pressEditorButton(EditorButton::Done);
    else if (ch == Enter)
        editCurrentKey();
    else
        return false;
    return true;
}

void Game::onMoveKey(MoveKey key, bool shift)
{
    KeyMapEditor& editor = keyMapEditor();
    if (!editor.keyMapCreation || shell.gameRunning)
        return;
    const int step = shift ? 10 : 1;
    switch (key) {
    case MoveKey::Left: editor.nudge(-step, 0); break;
    case MoveKey::Right: editor.nudge(step, 0); break;
    case MoveKey::Up: editor.nudge(0, -step); break;
    case MoveKey::Down: editor.nudge(0, step); break;
    case MoveKey::BackTab: pressEditorButton(EditorButton::Previous); break;
    }
}

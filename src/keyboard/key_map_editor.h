// The on-screen key-map editor: walking the keys of the current map, dragging each
// key's marker to its place on the keyboard picture, and the editor's three buttons.
// It decides and draws; what follows a button (the save, the dialog) is its owner's.
#pragma once
#include "keyboard/keyboard_layout_map.h"

#include <optional>
#include <string>

class Canvas;
struct TypingSprites;

enum class EditorButton { Next, Done, Previous };

struct EditorPoint {
    int x = 0;
    int y = 0;
    bool operator==(const EditorPoint&) const = default;
};

class KeyMapEditor {
public:
    // Where a released drag may leave a key: the keyboard area the marker fits in.
    static constexpr int MinX = 0, MaxX = 610, MinY = 180, MaxY = 400;

    KeyMapEditor(KeyboardLayoutMap& map, TypingSprites& sprites, Canvas& window, const Canvas& playField)
        : m_map(map), m_sprites(sprites), m_window(window), m_playField(playField)
    {
    }

    // Turns the mode on at key 0 and draws its buttons and marker. Returns what the
    // learner must be told about keys the marker cannot be shown on (empty: nothing).
    std::string start();
    // Off again: the caller redraws the normal buttons and the window.
    void finish() { keyMapCreation = 0, dragging = false; }

    // A press: a grab of the marker (nullopt, drag started), one of the three
    // buttons, or nothing.
    std::optional<EditorButton> mouseDown(int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(int x, int y);
    bool markerHit(int x, int y) const;
    // Next or Previous after its animation: the neighbouring key, when there is one.
    void step(EditorButton button);
    // The current key moved by a key press, as a drag of the marker by (dx, dy) would move it.
    void nudge(int dx, int dy);
    // Puts the key moved by the last drag back where it was (Ctrl+Z); false when there is none.
    bool undoDrag();
    // The marker drawn again at the current key, after a repaint took it.
    void showMarker();

    // The editor's faces at the button places; pressed shows that button's down face.
    void drawButtons(Canvas& dc, std::optional<EditorButton> pressed = std::nullopt) const;
    // Where the marker of a key is shown: its place, or the nearest reachable one.
    static EditorPoint reachablePlace(const KeyMapEntry& key);
    const KeyMapEntry& currentKey() const { return m_map.entries[currentKeyIndex % MaxKeys]; }

    int keyMapCreation = 0;
    uint8_t currentKeyIndex = 0;
    bool dragging = false;
    int dragOffsetX = 0, dragOffsetY = 0;

private:
    void moveMarker(EditorPoint to);
    void placeKey(EditorPoint at);  // the current key's place, kept for undo

    struct Move {
        uint8_t key;
        int16_t x, y;
    };
    KeyboardLayoutMap& m_map;
    TypingSprites& m_sprites;
    Canvas& m_window;
    const Canvas& m_playField;
    std::optional<Move> m_lastMove;
    bool m_moved = false;  // the grabbed marker has followed the mouse
};

// The keys the marker cannot reach as they are, for the message at the start.
std::string KeysOutOfReachMessage(const KeyboardLayoutMap& map);

// The on-screen key-map editor: walking the keys of the current map, dragging each
// key's marker to its place on the keyboard picture, and the editor's three buttons.
#include "keyboard/key_map_editor.h"

#include "app/play_field_buttons.h"
#include "typing/play_field_renderer.h"

#include <algorithm>

using namespace PlayFieldGeometry;

namespace {
// The marker is grabbed inside its picture, a little in from the edges.
constexpr int HitLeft = 2, HitRight = 30, HitTop = 2, HitBottom = 50;

// Clamps before narrowing, so a large int cannot wrap around in 16 bits.
int16_t clampTo(int v, int lo, int hi) { return int16_t(std::clamp(v, lo, hi)); }
}  // namespace

// Gives the place to show only; the key's stored position is not changed.
EditorPoint KeyMapEditor::reachablePlace(const KeyMapEntry& key)
{
    return {std::clamp<int>(key.x, MinX, MaxX), std::clamp<int>(key.y, MinY, MaxY)};
}

// Empty when there is nothing to report. With keys 3 and 7 outside the limits the text begins
// "Keys 3, 7 lie outside".
std::string KeysOutOfReachMessage(const KeyboardLayoutMap& map)
{
    std::string text;
    if (map.announcedKeyCount > MaxKeys)
        text = "This map announces " + std::to_string(map.announcedKeyCount) + " keys; only the first " +
               std::to_string(MaxKeys) + " can be edited.  ";
    std::string keys;
    // lastKeyIndex is inclusive, and the second test keeps the walk inside the entries whatever
    // the map says.
    for (int i = 0; i <= map.lastKeyIndex && i < MaxKeys; ++i) {
        const KeyMapEntry& e = map.entries[size_t(i)];
        if (KeyMapEditor::reachablePlace(e) != EditorPoint{e.x, e.y})
            keys += (keys.empty() ? "" : ", ") + std::to_string(i);
    }
    if (!keys.empty())
        text += "Keys " + keys +
                " lie outside the keyboard area.  Their markers are shown at the nearest place inside it; a key "
                "moves only when you drag its marker.";
    return text;
}

// Begins at key 0 and forgets the last move, so undoDrag() cannot reach back into an earlier
// session. The message is returned for the caller to show.
std::string KeyMapEditor::start()
{
    currentKeyIndex = 0;
    keyMapCreation = 1;
    dragging = false;
    m_lastMove.reset();
    drawButtons(m_window);
    EditorPoint p = reachablePlace(currentKey());
    m_sprites.keyHighlight.draw(m_window, p.x, p.y);
    return KeysOutOfReachMessage(m_map);
}

// With no button given, pressed equals none of them and all are drawn up. The editor borrows the
// play field's places: Play for Next, Stop for Done, Pause for Previous, which mouseDown() must
// match.
void KeyMapEditor::drawButtons(Canvas& dc, std::optional<EditorButton> pressed) const
{
    auto down = [&](EditorButton b) { return pressed == b ? 1 : 0; };
    m_sprites.nextKeyButton[size_t(down(EditorButton::Next))].draw(dc, PlayX, PlayY);
    (down(EditorButton::Done) ? m_sprites.stopPressed : m_sprites.stopButton).draw(dc, StopX, StopY);
    m_sprites.previousKeyButton[size_t(down(EditorButton::Previous))].draw(dc, PauseX, PauseY);
}

// The limits are exclusive: a hit lies 3 to 29 pixels right of and 3 to 49 below the marker's
// corner.
bool KeyMapEditor::markerHit(int x, int y) const
{
    EditorPoint p = reachablePlace(currentKey());
    int16_t dx = int16_t(x - p.x), dy = int16_t(y - p.y);
    return dx > HitLeft && dx < HitRight && dy > HitTop && dy < HitBottom;
}

// The marker is tested first, so it can be grabbed even where it covers a button. A button is only
// reported; the caller decides when to act on it.
std::optional<EditorButton> KeyMapEditor::mouseDown(int x, int y)
{
    if (markerHit(x, y)) {
        EditorPoint p = reachablePlace(currentKey());
        // Keeps the grabbed spot under the mouse: a marker at (100, 50) grabbed at (110, 70)
        // stores (10, 20), and a move to (130, 80) puts it at (120, 60).
        dragOffsetX = x - p.x;
        dragOffsetY = y - p.y;
        dragging = true;
        m_moved = false;
        return std::nullopt;
    }
    std::optional<PlayFieldButton> button = ButtonAt(x, y);
    if (!button)
        return std::nullopt;
    switch (*button) {
    case PlayFieldButton::Play: return EditorButton::Next;
    case PlayFieldButton::Stop: return EditorButton::Done;
    case PlayFieldButton::Pause: return EditorButton::Previous;
    }
    return std::nullopt;
}

// Stops at the first and last key without wrapping round. Done changes nothing here.
void KeyMapEditor::step(EditorButton button)
{
    if (button == EditorButton::Next && currentKeyIndex < m_map.lastKeyIndex && currentKeyIndex + 1 < MaxKeys)
        ++currentKeyIndex;
    else if (button == EditorButton::Previous && currentKeyIndex > 0)
        --currentKeyIndex;
    else
        return;
    moveMarker(reachablePlace(currentKey()));
}

void KeyMapEditor::showMarker()
{
    EditorPoint p = reachablePlace(currentKey());
    m_sprites.keyHighlight.draw(m_window, p.x, p.y);
}

// Erasing must come first; afterwards it would take away the marker just drawn.
void KeyMapEditor::moveMarker(EditorPoint to)
{
    m_sprites.keyHighlight.erase(m_window, m_playField);
    m_sprites.keyHighlight.draw(m_window, to.x, to.y);
}

// While dragging the marker follows the mouse anywhere; the limits apply on release.
void KeyMapEditor::mouseMove(int x, int y)
{
    if (!keyMapCreation || !dragging)
        return;
    m_moved = true;
    moveMarker({x - dragOffsetX, y - dragOffsetY});
}

// dragging is cleared before anything else, so the drag is over even when the key is not placed.
void KeyMapEditor::mouseUp(int x, int y)
{
    if (!keyMapCreation || !dragging)
        return;
    dragging = false;
    // A click without a drag leaves the key where it is, even one shown at the
    // nearest reachable place.
    if (!m_moved)
        return;
    placeKey({x - dragOffsetX, y - dragOffsetY});
}

// Starts from the place shown, not the stored one, so the first nudge of a key out of reach also
// brings it inside. Ignored during a drag, which has the marker.
void KeyMapEditor::nudge(int dx, int dy)
{
    if (!keyMapCreation || dragging)
        return;
    EditorPoint p = reachablePlace(currentKey());
    placeKey({p.x + dx, p.y + dy});
}

void KeyMapEditor::placeKey(EditorPoint at)
{
    KeyMapEntry& key = m_map.entries[currentKeyIndex % MaxKeys];
    // Taken before the position is overwritten. Only one move is kept, and every nudge replaces
    // it.
    m_lastMove = Move{currentKeyIndex, key.x, key.y};
    key.x = clampTo(at.x, MinX, MaxX);
    key.y = clampTo(at.y, MinY, MaxY);
    moveMarker({key.x, key.y});
}

// Puts back the stored position exactly, even one outside the limits. The move is then forgotten,
// so a second call returns false.
bool KeyMapEditor::undoDrag()
{
    if (!keyMapCreation || !m_lastMove)
        return false;
    KeyMapEntry& key = m_map.entries[m_lastMove->key % MaxKeys];
    key.x = m_lastMove->x;
    key.y = m_lastMove->y;
    m_lastMove.reset();
    // The user may have stepped to another key since the move; the marker then stays with the
    // current key while the moved one is still restored.
    if (&key == &currentKey())
        moveMarker(reachablePlace(key));
    return true;
}

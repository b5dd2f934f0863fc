// Custom key tags: each key's two characters drawn on a two-cell tag under the
// key, over the label the default picture prints there.
#include "keyboard/custom_tags.h"

#include "app/command_ids.h"
#include "app/settings_record.h"
#include "keyboard/picture_fonts.h"
#include "platform/canvas.h"
#include "platform/menus.h"
#include "typing/fonts.h"

#include <algorithm>

namespace {
// Copies the stored flag and colours into members, then draws from them: each key after the space
// bar gets a left and a right cell, filled, lettered and edged with pen lines. The two-flag
// overload picks the surfaces and hands each to the Canvas overload. Drawing does not test
// customTagActive; the caller does, as Background::paintBackground shows.
constexpr unsigned Centred = TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine | TextFormat::NoPrefix;

// A line from one point to the next, the last point left out as the classic pen draws.
void penLine(Canvas& dc, Colour pen, int x1, int y1, int x2, int y2)
{
    dc.setPen(pen);
    if (x1 == x2 && y1 == y2)
        return;
    // Each axis steps one pixel back towards the start, so (98, 331) to (116, 331) ends at x 115,
    // and a one-pixel diagonal shrinks to its start point.
    int ex = x2 - (x2 > x1) + (x2 < x1), ey = y2 - (y2 > y1) + (y2 < y1);
    dc.line(x1, y1, ex, ey);
}
}  // namespace

void CustomTags::applySettings(const SettingsRecord& record, Menus& menus)
{
    customTagActive = record.hasFlag(OptionFlag::CustomTags) ? 1 : 0;
    menus.setChecked(Cmd::UseCustomTag, customTagActive != 0);
    tagColour = Colour::fromColourRef(record.tagColour);
    tagTextColour = Colour::fromColourRef(record.tagTextColour);
}

void CustomTags::storeSettings(SettingsRecord& record) const
{
    record.setFlag(OptionFlag::CustomTags, customTagActive != 0);
    record.tagColour = tagColour.toColourRef();
    record.tagTextColour = tagTextColour.toColourRef();
}

void CustomTags::drawCell(Canvas& dc, const Rect& cell, uint8_t c, bool withCharacter)
{
    // The fill is unconditional, so a disabled key or a character of 0 still gets a blank cell
    // over the printed label.
    dc.fillRect(cell, tagColour);
    if (withCharacter && c != 0)
        m_pictureFonts.drawPictureText(dc, std::string(1, char(c)), cell, Centred);
}

void CustomTags::drawCustomTags(Canvas& dc)
{
    dc.selectFont(m_fonts.tag);
    dc.setBackgroundColour(tagColour);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(tagTextColour);
    // This mode is state of the shared m_pictureFonts and goes back to 0 after the loop; a return
    // added in between would leave it set.
    m_pictureFonts.tagMode = 1;
    const int last = std::min<int>(m_map.lastKeyIndex, MaxKeys - 1);
    for (int i = 1; i <= last; ++i) {
        const KeyMapEntry& e = m_map.entries[size_t(i)];
        const Rect l = TagGeometry::leftCell(e.x, e.y);
        drawCell(dc, l, e.unshiftedChar, !e.disabled);
        penLine(dc, Colours::White, l.left + 1, l.top, l.right, l.top);
        penLine(dc, Colours::White, l.right, l.top, l.right, l.top - 1);
        penLine(dc, Colours::White, l.right, l.top - 1, l.left, l.top - 1);
        penLine(dc, Colours::Black, l.left, l.bottom, l.right, l.bottom);

        const Rect r = TagGeometry::rightCell(e.x, e.y);
        drawCell(dc, r, e.shiftedChar, !e.disabled && !e.noShift);
        penLine(dc, Colours::White, r.left, r.top, r.right + 1, r.top);
        // The grey edge takes two columns, r.right and r.right + 1; the black line stops at
        // r.right - 1, which keeps the corner grey.
        penLine(dc, Colours::Grey, r.right + 1, r.top, r.right + 1, r.bottom - 1);
        penLine(dc, Colours::Grey, r.right + 1, r.bottom - 1, r.right, r.bottom);
        penLine(dc, Colours::Grey, r.right, r.bottom, r.right, r.top - 1);
        penLine(dc, Colours::White, r.right, r.top - 1, r.left, r.top - 1);
        penLine(dc, Colours::Black, r.left, r.bottom, r.right, r.bottom);
    }
    m_pictureFonts.tagMode = 0;
}

void CustomTags::drawCustomTags(bool onWindow, bool onPlayField)
{
    if (onWindow)
        drawCustomTags(m_window);
    if (onPlayField)
        drawCustomTags(m_playField);
}

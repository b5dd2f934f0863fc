// The glyph-cell table, the glyph rule and black-on-white glyph stretching.
#include "keyboard/glyph_cells.h"

#include "keyboard/glyph_sheet.h"
#include "platform/canvas.h"

#include <QImage>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
// A run of consecutive keys whose cells lie side by side; both key numbers are inclusive.
struct CellRow {
    int firstKey;
    int lastKey;
    int left;
    int top;
};

// A 34-pixel cell and a gap of 2.
constexpr int CellPitch = 36;

// first key, last key, left of the first cell, top
constexpr CellRow CellRows[] = {
    {1, 10, 92, 109},
    {11, 21, 74, 73},
    {22, 33, 56, 37},
    {34, 47, 2, 1},
    {48, 48, 451, 109},
    {49, 49, 469, 73},
};
// The row of keys 34–47 reaches farthest right: 2 + 13 * 36 + 34 = 504 of 522. The first row lies
// lowest: 109 + 34 + 144 = 287 of 288. Both checks pick rows by position, so they must follow any
// reordering of the table.
static_assert(CellRows[3].left + (CellRows[3].lastKey - CellRows[3].firstKey) * CellPitch + Glyphs::CellSize <=
              Glyphs::BitmapWidth);
static_assert(CellRows[0].top + Glyphs::CellSize + Glyphs::ShiftedOffset <= Glyphs::BitmapHeight);
}  // namespace

// Key 12 is the second cell of its row: left 74 + 36 = 110, top 73.
std::optional<Rect> GlyphCell(int keyIndex)
{
    for (const CellRow& row : CellRows)
        if (keyIndex >= row.firstKey && keyIndex <= row.lastKey)
            return Rect::fromSize(row.left + (keyIndex - row.firstKey) * CellPitch, row.top, Glyphs::CellSize,
                                  Glyphs::CellSize);
    return std::nullopt;
}

std::optional<Rect> GlyphSource(const KeyboardLayoutMap& map, uint8_t c)
{
    const KeyLookupRecord& r = map.lookup(c);
    // A record marked "not on the map" keeps the key index an earlier map gave it,
    // and that key may still hold c beyond the current map's keys.
    if (r.x == NotOnMap || r.keyIndex >= MaxKeys)
        return std::nullopt;
    const KeyMapEntry& e = map.entries[r.keyIndex];
    // The record is believed only if the key really holds c in that shift state; this rejects
    // records left over from an earlier map.
    uint8_t own = r.isShifted == 1 ? e.shiftedChar : e.unshiftedChar;
    std::optional<Rect> cell = GlyphCell(r.keyIndex);
    if (own != c || !cell)
        return std::nullopt;
    // Top and bottom move together to keep the cell's height: shifted key 12 has its top at 73 +
    // 144 = 217.
    if (r.isShifted == 1)
        cell->top += Glyphs::ShiftedOffset, cell->bottom += Glyphs::ShiftedOffset;
    return cell;
}

// Empty or negative rectangles return first, which also guards the divisions. Parts of d outside
// the surface are skipped; source parts outside the sheet count as paper.
void StretchGlyph(Canvas& dst, const Rect& d, const GlyphSheet& src, const Rect& s, Colour ink, Colour paper,
                  GlyphRop rop)
{
    if (d.width() <= 0 || d.height() <= 0 || s.width() <= 0 || s.height() <= 0)
        return;
    QImage& out = dst.pixelsToChange(d);
    const QRgb inkRgb = qRgb(ink.red, ink.green, ink.blue), paperRgb = qRgb(paper.red, paper.green, paper.blue);
    // The source columns each target column covers, clipped to the glyph bitmap.
    std::vector<std::pair<int, int>> columns(size_t(d.width()));
    for (int x = 0; x < d.width(); ++x) {
        int x0 = s.left + x * s.width() / d.width();
        // At least one source column is covered, so enlarging repeats pixels. From 34 to 17 wide,
        // target column 0 covers source columns 0 and 1; from 34 to 68, target columns 0 and 1
        // both read source column 0.
        int x1 = std::max(x0 + 1, s.left + (x + 1) * s.width() / d.width());
        columns[size_t(x)] = {std::max(x0, 0), std::min(x1, src.width())};
    }
    for (int y = 0; y < d.height(); ++y) {
        int ty = d.top + y;
        if (ty < 0 || ty >= out.height())
            continue;
        int y0 = s.top + y * s.height() / d.height();
        int y1 = std::max(y0 + 1, s.top + (y + 1) * s.height() / d.height());
        y0 = std::max(y0, 0), y1 = std::min(y1, src.height());
        // Pixels are written as four-byte QRgb values, so the surface must be a 32-bit image.
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(ty));
        for (int x = std::max(0, -d.left); x < d.width() && d.left + x < out.width(); ++x) {
            bool inked = false;
            for (int sy = y0; sy < y1 && !inked; ++sy) {
                const uchar* srcRow = src.row(sy);
                for (int sx = columns[size_t(x)].first; sx < columns[size_t(x)].second && !inked; ++sx)
                    inked = srcRow[sx] == GlyphSheet::Ink;
            }
            QRgb v = inked ? inkRgb : paperRgb;
            QRgb& target = row[d.left + x];
            // With Or, white paper turns the target white and black ink leaves it as it was, so
            // the old picture shows through the strokes.
            target = rop == GlyphRop::Or ? (target | v) : v;
        }
    }
}

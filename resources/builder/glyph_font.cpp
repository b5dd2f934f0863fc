// The built-in picture font: Zhuyin symbols in the glyph cells of the keyboard's keys.
#include "glyph_font.h"

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <stdexcept>

namespace {
// first key index, left of its cell, top, number of cells
struct CellRow {
    int firstKey, left, top, count;
};
constexpr CellRow CellRows[] = {
    {1, 92, 109, 10}, {11, 74, 73, 11}, {22, 56, 37, 12}, {34, 2, 1, 14}, {48, 451, 109, 1}, {49, 469, 73, 1},
};
constexpr int CellSize = 34, CellPitch = 36, ShiftedRows = 144;

// The phonetic keyboard's symbol on each key, in key-index order; blank where it has none.
struct Symbol {
    int keyIndex;
    char16_t code;
};
// key: z x c v b n m , . /
constexpr Symbol Symbols[] = {
    {1, u'ㄈ'}, {2, u'ㄌ'}, {3, u'ㄏ'}, {4, u'ㄒ'}, {5, u'ㄖ'}, {6, u'ㄙ'}, {7, u'ㄩ'}, {8, u'ㄝ'}, {9, u'ㄡ'}, {10, u'ㄥ'},
    // a s d f g h j k l ;
    {11, u'ㄇ'}, {12, u'ㄋ'}, {13, u'ㄎ'}, {14, u'ㄑ'}, {15, u'ㄕ'}, {16, u'ㄘ'}, {17, u'ㄨ'}, {18, u'ㄜ'}, {19, u'ㄠ'},
    {20, u'ㄤ'},
    // q w e r t y u i o p
    {22, u'ㄆ'}, {23, u'ㄊ'}, {24, u'ㄍ'}, {25, u'ㄐ'}, {26, u'ㄔ'}, {27, u'ㄗ'}, {28, u'ㄧ'}, {29, u'ㄛ'}, {30, u'ㄟ'},
    {31, u'ㄣ'},
    // 1 2 3 4 5 6 7 8 9 0 -
    {35, u'ㄅ'}, {36, u'ㄉ'}, {37, u'ˇ'}, {38, u'ˋ'}, {39, u'ㄓ'}, {40, u'ˊ'}, {41, u'˙'}, {42, u'ㄚ'}, {43, u'ㄞ'},
    {44, u'ㄢ'}, {45, u'ㄦ'},
};
static_assert(std::size(Symbols) == 41, "37 Zhuyin letters and 4 tone marks");

QFont symbolFont()
{
    QFont f("WenQuanYi Micro Hei");
    f.setPixelSize(28);
    f.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(f).family() != "WenQuanYi Micro Hei")
        throw std::runtime_error("font WenQuanYi Micro Hei (fonts-wqy-microhei) is not installed");
    return f;
}

void requireGlyph(const QRawFont& raw, char16_t code)
{
    QString s{QChar(code)};
    QList<quint32> glyphs = raw.glyphIndexesForString(s);
    if (glyphs.isEmpty() || glyphs[0] == 0)
        throw std::runtime_error("WenQuanYi Micro Hei has no glyph for U+" + QString::number(code, 16).toStdString());
}

void drawShiftedGrid(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    for (int key = 1; key <= 49; ++key) {
        QRect cell = GlyphCellRect(key).translated(0, ShiftedRows);
        // Lines in the two-pixel gaps, so the cells themselves stay blank.
        p.drawRect(cell.adjusted(-1, -1, 0, 0));
    }
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(15);
    p.setFont(f);
    p.drawText(QRect(2, ShiftedRows + 109, 86, 34), Qt::AlignCenter, "SHIFT");
    f.setPixelSize(9);
    p.setFont(f);
    p.drawText(QRect(487, ShiftedRows + 109, 34, 34), Qt::AlignCenter, "SHIFT");
}
}  // namespace

QRect GlyphCellRect(int keyIndex)
{
    for (const CellRow& r : CellRows)
        if (keyIndex >= r.firstKey && keyIndex < r.firstKey + r.count)
            return QRect(r.left + CellPitch * (keyIndex - r.firstKey), r.top, CellSize, CellSize);
    return {};
}

QImage DrawGlyphFont()
{
    QImage img(522, 288, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QFont font = symbolFont();
    QRawFont raw = QRawFont::fromFont(font);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    for (const Symbol& s : Symbols) {
        requireGlyph(raw, s.code);
        p.drawText(GlyphCellRect(s.keyIndex), Qt::AlignCenter, QString(QChar(s.code)));
    }
    drawShiftedGrid(p);
    return img;
}

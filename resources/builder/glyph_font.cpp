// The built-in picture font: Zhuyin symbols in the glyph cells of the keyboard's keys.
#include "glyph_font.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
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

// The letters come from WenQuanYi Micro Hei; its four tone marks are blank outlines,
// so those are taken from Liberation Sans.
constexpr const char* LetterFace = "WenQuanYi Micro Hei";
constexpr const char* ToneFace = "Liberation Sans";

bool isToneMark(char16_t code) { return code < 0x3000; }

QFont symbolFont(const char* face)
{
    QFont f(face);
    f.setPixelSize(28);
    f.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(f).family() != face)
        throw std::runtime_error(std::string("font ") + face + " is not installed");
    return f;
}

// A real glyph: not the missing-glyph index 0, and with an outline to draw.
void requireGlyph(const QFont& font, char16_t code)
{
    QRawFont raw = QRawFont::fromFont(font);
    QList<quint32> glyphs = raw.glyphIndexesForString(QString{QChar(code)});
    if (glyphs.isEmpty() || glyphs[0] == 0 || raw.pathForGlyph(glyphs[0]).isEmpty())
        throw std::runtime_error(font.family().toStdString() + " has no glyph for U+" +
                                 QString::number(code, 16).toStdString());
}

// The glyph's outline centred on its ink in the cell; the small tone marks are
// enlarged so that they still read when the cell is drawn at 14 pixels.
QPainterPath centredGlyph(const QFont& font, char16_t code, const QRect& cell)
{
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(code)));
    QRectF ink = path.boundingRect();
    if (isToneMark(code)) {
        constexpr double ToneScale = 2.2;
        path = QTransform::fromScale(ToneScale, ToneScale).map(path);
        ink = path.boundingRect();
    }
    path.translate(QRectF(cell).center() - ink.center());
    return path;
}

void drawShiftedGrid(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    for (int key = 1; key <= 49; ++key) {
        QRect cell = GlyphCellRect(key).translated(0, ShiftedRows);
        // Lines in the gaps between cells, so the cells themselves stay blank.
        int l = cell.left() - 1, t = cell.top() - 1, r = cell.left() + CellSize, b = cell.top() + CellSize;
        p.drawLine(l, t, r, t);
        p.drawLine(l, b, r, b);
        p.drawLine(l, t, l, b);
        p.drawLine(r, t, r, b);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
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
    QFont letters = symbolFont(LetterFace), tones = symbolFont(ToneFace);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const Symbol& s : Symbols) {
        const QFont& font = isToneMark(s.code) ? tones : letters;
        requireGlyph(font, s.code);
        p.drawPath(centredGlyph(font, s.code, GlyphCellRect(s.keyIndex)));
    }
    drawShiftedGrid(p);
    return img;
}

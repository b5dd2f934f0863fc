// Picture fonts: the glyph bitmap and the text drawing and measuring every mode uses.
#include "keyboard/picture_fonts.h"

#include "app/command_ids.h"
#include "app/settings_record.h"
#include "keyboard/bitmap_resources.h"
#include "keyboard/dib.h"
#include "keyboard/file_names.h"
#include "keyboard/glyph_cells.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "records/files.h"

#include <algorithm>

namespace {
constexpr int GlyphResource = 217;
constexpr int ScratchResource = 161;
constexpr int ScratchSize = 40;
constexpr int MeasuredGlyphWidth = 24;
constexpr int DrawTextAtCell = 14;

// The built-in glyphs, or blank paper when the resource does not decode.
GlyphSheet builtInGlyphs()
{
    Canvas surface(Glyphs::BitmapWidth, Glyphs::BitmapHeight, Colours::White);
    if (std::optional<QImage> glyphs = DecodeDib(LoadBitmapResource(GlyphResource)))
        PaintDecodedDib(surface, {0, 0, glyphs->width(), glyphs->height()}, *glyphs,
                        {0, 0, glyphs->width(), glyphs->height()});
    return GlyphSheet(surface);
}
}  // namespace

PictureFonts::PictureFonts(const KeyboardLayoutMap& keyMap, Files& files, Menus& menus)
    : m_keyMap(keyMap),
      m_files(files),
      m_menus(menus),
      m_scratch(ScratchSize, ScratchSize, Colours::White)
{
}

const KeyboardLayoutMap& PictureFonts::keyMap() const { return m_keyMap; }

FileDialogOptions PictureFontDialogOptions(const std::string& programDirectory)
{
    FileDialogOptions o;
    o.filter = "Picture Font Files (*.pfn)|*.pfn|Bitmap Files (*.bmp)|*.bmp|DIB Files (*.dib)|*.dib|All Files (*.*)|*.*||";
    o.initialDirectory = programDirectory;
    o.showReadOnlyBox = false;
    return o;
}

void PictureFonts::loadGlyphBitmap()
{
    m_glyphBitmapExists = !LoadBitmapResource(GlyphResource).empty();
    if (std::optional<QImage> scratch = DecodeDib(LoadBitmapResource(ScratchResource)))
        if (scratch->width() >= ScratchSize && scratch->height() >= ScratchSize)
            m_scratch = Canvas(*scratch);
}

const GlyphSheet& PictureFonts::glyphBitmap() const
{
    if (!m_glyphs)
        m_glyphs = builtInGlyphs();
    return *m_glyphs;
}

void PictureFonts::paintPictureIntoGlyphs()
{
    // Painted over the glyphs as they are, as a picture that covers less keeps the rest.
    Canvas surface = glyphBitmap().canvas();
    // 521 source columns onto 522: a 522 × 288 picture lands almost one to one.
    PaintDib(surface, {0, 0, Glyphs::BitmapWidth, Glyphs::BitmapHeight}, &m_pictureDib,
             {0, 0, Glyphs::BitmapWidth - 1, Glyphs::BitmapHeight}, nullptr);
    m_glyphs = GlyphSheet(surface);
    m_glyphBitmapExists = true;
}

void PictureFonts::paintPictureFont(const Bytes& fileBytes)
{
    m_pictureDib = ReadDibFile(fileBytes);
    paintPictureIntoGlyphs();
}

void PictureFonts::loadPictureFontBytes(const Bytes& fileBytes)
{
    paintPictureFont(fileBytes);
    pictureFontActive = 1;
    setUsePictureFontItem();
}

void PictureFonts::setUsePictureFontItem()
{
    m_menus.setEnabled(Cmd::UsePictureFont, true);
    m_menus.setChecked(Cmd::UsePictureFont, true);
}

void PictureFonts::applySettings(const SettingsRecord& record)
{
    // A default without a path was dropped when the record was read.
    if (record.hasFlag(OptionFlag::PictureFontDefault)) {
        m_menus.setChecked(Cmd::PictureFontAsDefault, true);
        m_menus.setChecked(Cmd::UsePictureFont, true);
        pictureFontActive = 1;
        std::string path = SlotString(record.defaultPictureFontPath);
        if (FileRead file = m_files.read(path); file.ok()) {
            // A missing file keeps picture fonts on with the built-in glyphs.
            paintPictureFont(file.bytes);
        }
    } else {
        pictureFontActive = 0;
    }
    // An active picture font must be one that can be turned off.
    m_menus.setEnabled(Cmd::UsePictureFont, pictureFontActive != 0);
}

void PictureFonts::loadPictureFontFile(const std::string& path)
{
    loadPictureFontBytes(m_files.read(path).bytes);
}

void PictureFonts::drawGlyph(Canvas& dc, const Rect& source, int x, int y, int d, MappingMode, bool flipped)
{
    if (tagMode) {
        // Transparent glyph: ink in dc's text colour, paper leaves dc as it was.
        const Rect cell{0, 0, d, d};
        StretchGlyph(m_scratch, cell, glyphBitmap(), source, Colours::Black, Colours::White);
        m_scratch.andFrom(dc, x, y, d, d, 0, 0);
        StretchGlyph(m_scratch, cell, glyphBitmap(), source, dc.textColour(), Colours::Black, GlyphRop::Or);
        dc.copyFrom(m_scratch, 0, 0, d, d, x, y);
        return;
    }
    // A printed page holds logical y = −row: a square of height −d from y is rows −y to −y + d.
    int top = flipped ? -y : y;
    StretchGlyph(dc, Rect::fromSize(x, top, d, d), glyphBitmap(), source, dc.textColour(), dc.backgroundColour());
}

int PictureFonts::drawPictureText(Canvas& dc, std::string_view text, Rect rect, unsigned format, MappingMode mapping)
{
    // NoPrefix keeps an ampersand in the text as a visible character.
    if (!pictureFontActive)
        return dc.drawText(text, rect, format | TextFormat::NoPrefix);
    const int len = int(text.size());
    if (len < 1)
        return 0;
    // Each character gets an equal square, rounded down: 20 characters in a width of 290 get 14
    // pixels each and leave 10 unused at the right. The empty text has returned already, so this
    // can't divide by zero.
    const int d = rect.width() / len;  // the rectangle's height is not used
    const uint8_t first = uint8_t(text[0]);
    // Just the first character is tested: a text that starts with Enter or code 3 draws nothing.
    if (first == 13 || first == 3)
        return 0;
    const bool flipped = rect.top < 0 && mapping == MappingMode::LoEnglish;
    int x = rect.left;
    for (char ch : text) {
        const uint8_t c = uint8_t(ch);
        // dc is left in opaque mode when the call returns.
        dc.setBackgroundMode(BackgroundMode::Opaque);
        if (c == ' ') {
            // The mark is used up by the first space. Other spaces draw nothing and leave what was
            // under them.
            if (spaceMarkPending) {
                dc.fillRect(Rect::fromSize(x, rect.top, d, d), Colours::Grey);
                spaceMarkPending = 0;
            }
        } else if (std::optional<Rect> source = GlyphSource(keyMap(), c)) {
            drawGlyph(dc, *source, x, rect.top, d, mapping, flipped);
        }
        // Moves on even when nothing was drawn, so a character without a glyph still takes up its
        // cell.
        x += d;
    }
    return len;
}

void PictureFonts::drawTextAt(Canvas& dc, int x, int y, std::string_view text)
{
    if (pictureFontActive) {
        // Makes the division in drawPictureText come out at exactly 14: five characters give a
        // width of 70, and 70 / 5 = 14.
        const int width = DrawTextAtCell * int(text.size());
        drawPictureText(dc, text, {x, y, x + width, y + DrawTextAtCell}, TextFormat::Center);
        return;
    }
    dc.textOut(x, y, text);
}

void PictureFonts::buildCharWidthTable(const Canvas& dc)
{
    // The widths follow from the font and the mode alone, and measuring all 256
    // costs more than the label they are measured for.
    if (m_widthsMeasured && m_widthsFont == dc.font() && m_widthsForPictureFont == (pictureFontActive != 0))
        return;
    m_widthsMeasured = true;
    m_widthsFont = dc.font();
    m_widthsForPictureFont = pictureFontActive != 0;
    for (int code = 0; code < 256; ++code) {
        int w = pictureFontActive ? MeasuredGlyphWidth : dc.charWidth(uint8_t(code));
        charWidthTable[size_t(code)] = int8_t(std::clamp(w, 0, 127));  // a signed byte each
    }
}

unsigned PictureFonts::measureText(const Canvas&, std::string_view text) const
{
    // Needs no table: three characters measure 72. The other branch relies on buildCharWidthTable
    // having run for the font in use, since the table starts out as zeros.
    if (pictureFontActive)
        return unsigned(MeasuredGlyphWidth * text.size());
    unsigned width = 0;
    for (char ch : text)
        width += unsigned(charWidthTable[uint8_t(ch)]);
    return width;
}

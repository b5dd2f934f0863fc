// Picture fonts and all play-field text drawing and measuring.
#pragma once
#include "keyboard/glyph_sheet.h"
#include "keyboard/packed_dib.h"
#include "platform/canvas.h"
#include "records/byte_io.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Files;
class Menus;
struct KeyboardLayoutMap;
struct SettingsRecord;
struct FileDialogOptions;

// How a surface maps logical units: plain pixels, or 0.01-inch units with y
// growing upward (a printed page), where glyphs are stretched upside down.
enum class MappingMode { Pixels, LoEnglish };

class PictureFonts {
public:
    // Loading a picture font checks "Use Picture Font" in the menus.
    PictureFonts(const KeyboardLayoutMap& keyMap, Files& files, Menus& menus);

    // Start-up: the tag scratch surface; the built-in glyphs of resource 217
    // are decoded when first drawn, as only a picture font draws them.
    void loadGlyphBitmap();
    // The built-in glyphs again, as before any picture font was painted over them.
    void useBuiltInGlyphs() { m_glyphs.reset(); }

    // Reads a picture-font file into the glyph bitmap and turns picture fonts on.
    void loadPictureFontFile(const std::string& path);
    void loadPictureFontBytes(const Bytes& fileBytes);
    // The glyphs drawn from a picture file, without turning picture fonts on.
    void paintPictureFont(const Bytes& fileBytes);
    // Its part of the settings record, at window creation: a default picture
    // font is restored, "Use Picture Font" greyed without one. The flag and path
    // stay in the record, where the picture-font commands change them.
    void applySettings(const SettingsRecord& record);

    // Text through the glyphs while a picture font is active, through dc's font otherwise.
    int drawPictureText(Canvas& dc, std::string_view text, Rect rect, unsigned format,
                        MappingMode mapping = MappingMode::Pixels);
    void drawTextAt(Canvas& dc, int x, int y, std::string_view text);
    void buildCharWidthTable(const Canvas& dc);
    unsigned measureText(const Canvas& dc, std::string_view text) const;

    const GlyphSheet& glyphBitmap() const;
    const KeyboardLayoutMap& keyMap() const;
    bool glyphBitmapExists() const { return m_glyphBitmapExists; }

    int pictureFontActive = 0;
    int tagMode = 0;           // set by the tag drawing: glyphs drawn transparently
    int spaceMarkPending = 0;  // the next space drawn shows as a grey box
    // Advance widths for the font last measured; codes 224–255 are measured too.
    std::array<int8_t, 256> charWidthTable{};

private:
    void drawGlyph(Canvas& dc, const Rect& source, int x, int y, int d, MappingMode mapping, bool flipped);
    void paintPictureIntoGlyphs();
    void setUsePictureFontItem();

    const KeyboardLayoutMap& m_keyMap;
    Files& m_files;
    Menus& m_menus;
    mutable std::optional<GlyphSheet> m_glyphs;  // made on first use
    Canvas m_scratch;
    PackedDib m_pictureDib;
    bool m_glyphBitmapExists = false;
    // What the width table was last measured for.
    bool m_widthsMeasured = false;
    FontSpec m_widthsFont;
    bool m_widthsForPictureFont = false;
};

// The open dialog for picture-font files: its filter, no read-only box, the program folder.
FileDialogOptions PictureFontDialogOptions(const std::string& programDirectory);

// Fuzzes loading a picture font from a file, as Load Picture Font does, and
// drawing every character with it, and a row of them as a tag. A fresh set of picture
// fonts for every input. Promises: the glyph bitmap keeps its size, picture
// fonts are on and "Use Picture Font" checked, and drawing paints inside the
// text's rectangle only.
#include "app/command_ids.h"
#include "doubles/fake_platform.h"
#include "fuzz_check.h"
#include "keyboard/glyph_cells.h"
#include "keyboard/keyboard_layout_map.h"
#include "keyboard/picture_fonts.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
QGuiApplication* app = nullptr;
KeyboardLayoutMap* keyMap = nullptr;
constexpr char FontFile[] = "font.pfn";

void tearDown()
{
    delete keyMap;
    keyMap = nullptr;
    delete app;
    app = nullptr;
}

// One row of 32 characters in cells of 12 pixels, from y = 10 on a taller canvas.
void drawRow(PictureFonts& fonts, Canvas& dc, int first)
{
    std::string text;
    for (int c = first; c < first + 32; ++c)
        text += char(c);
    check(fonts.drawPictureText(dc, text, {0, 10, 32 * 12, 22}, 0) == 32);
}

bool untouchedOutsideRow(const Canvas& dc)
{
    for (int y = 0; y < dc.height(); ++y)
        if (y < 10 || y >= 22)
            for (int x = 0; x < dc.width(); ++x)
                if (dc.pixel(x, y) != Colours::Teal)
                    return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(*argc, *argv);
    keyMap = new KeyboardLayoutMap;
    BuildBuiltInLayout(*keyMap);
    std::string folder = (std::filesystem::temp_directory_path() / "pimwick-picture-font-fuzz-XXXXXX").string();
    check(::mkdtemp(folder.data()) != nullptr && ::chdir(folder.c_str()) == 0);
    std::atexit(tearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::ofstream(FontFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    FaultyFiles files;
    FakeMenus menus;
    PictureFonts fonts(*keyMap, files, menus);
    fonts.loadPictureFontFile(FontFile);
    check(fonts.pictureFontActive == 1 && menus.isChecked(Cmd::UsePictureFont));
    check(fonts.glyphBitmap().width() == Glyphs::BitmapWidth && fonts.glyphBitmap().height() == Glyphs::BitmapHeight);
    Canvas dc(32 * 12 + 8, 32, Colours::Teal);
    for (int first = 0; first < 256; first += 32)
        drawRow(fonts, dc, first);
    // As a tag, transparently, the row the input's first byte picks.
    fonts.tagMode = 1;
    drawRow(fonts, dc, size > 0 ? data[0] & 0xE0 : 0);
    check(untouchedOutsideRow(dc));
    return 0;
}

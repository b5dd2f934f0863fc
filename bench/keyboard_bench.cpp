// Composing the PlayField background, and one 33-character line of text drawn
// through the text font and through picture-font glyphs.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "keyboard/background.h"
#include "keyboard/bitmap_resources.h"
#include "keyboard/dib_fixtures.h"
#include "keyboard/picture_fonts.h"

#include <benchmark/benchmark.h>

namespace {
// The game's own picture when it is built in, else an 8-bit picture of the same size.
PackedDib playFieldPicture()
{
    // An empty result means the picture is not built in. Timings from the two sources are not
    // directly comparable, as the pixels differ.
    PackedDib resource = LoadBitmapResource(117);
    if (!resource.empty())
        return resource;
    DibFixture f;
    f.width = 640, f.height = 450, f.bits = 8;
    // The green part wraps at 256: i = 100 gives 300 - 256 = 44.
    for (int i = 0; i < 256; ++i)
        f.palette.push_back(Colour{uint8_t(i), uint8_t(i * 3), uint8_t(255 - i)});
    // Squares of 8 x 8 pixels share one index. The largest is 639 / 8 + 449 / 8 = 79 + 56 = 135,
    // well inside the 256 palette entries.
    f.pixel = [](int x, int y) { return uint32_t((x / 8 + y / 8) % 256); };
    return MakeDib(f);
}

constexpr char ChallengeLine[] = "asdf jkl; qwer uiop zxcv m,./ ASD";
// sizeof counts the closing null, hence the - 1. The row width and the item count in drawLine
// repeat this 33, so a line of another length must change them too.
static_assert(sizeof ChallengeLine - 1 == 33);

void drawLine(benchmark::State& state, bool pictureFont)
{
    FakePlatform fp;
    Game game(fp.platform);
    PictureFonts& fonts = game.pictureFonts();
    // Both modes load the same glyph data, so the two benchmarks differ only in the
    // pictureFontActive flag.
    fonts.loadGlyphBitmap();
    // True where x and y leave the same remainder by 5, which makes diagonal stripes: x = 6, y = 1
    // gives 45.
    fonts.loadPictureFontBytes(MakeGlyphFontFile([](int x, int y) { return (x * 7 + y * 3) % 5 == 0; }));
    fonts.pictureFontActive = pictureFont ? 1 : 0;
    Canvas& dc = game.playField;
    dc.selectFont(FontSpec{"Times New Roman", 18});
    dc.setTextColour(Colours::Green);
    dc.setBackgroundColour(Colours::Black);
    const std::string line = ChallengeLine;
    // One 18-pixel cell per character, as the timed challenge's row.
    const Rect row{24, 200, 24 + 18 * 33, 220};
    for (auto _ : state)
        benchmark::DoNotOptimize(fonts.drawPictureText(dc, line, row, TextFormat::SingleLine));
    state.SetItemsProcessed(state.iterations() * 33);
}
}  // namespace

static void BM_PaintBackground(benchmark::State& state)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.background().setDefaultPicture(playFieldPicture());
    game.keyMap.currentMapPath = "/maps/us_eng.kmp";
    for (auto _ : state) {
        game.background().paintBackground();
        // The painted pixels are not read here, so this makes the compiler treat them as used.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintBackground)->Unit(benchmark::kMicrosecond);

static void BM_PaintDibDecodeAndPaint(benchmark::State& state)
{
    PackedDib picture = playFieldPicture();
    Canvas field(640, 450);
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintDib(field, {0, 0, 640, 450}, &picture, {0, 0, 640, 450}, nullptr));
}
BENCHMARK(BM_PaintDibDecodeAndPaint)->Unit(benchmark::kMicrosecond);

static void BM_DrawPictureTextFontMode(benchmark::State& state) { drawLine(state, false); }
BENCHMARK(BM_DrawPictureTextFontMode)->Unit(benchmark::kMicrosecond);

static void BM_DrawPictureTextGlyphMode(benchmark::State& state) { drawLine(state, true); }
BENCHMARK(BM_DrawPictureTextGlyphMode)->Unit(benchmark::kMicrosecond);

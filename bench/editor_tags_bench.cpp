// Custom tags drawn for the 47 keys of the built-in layout, in the tag font and
// as picture-font glyphs; one step of a marker drag; the full-screen picture of
// the field at 1920 x 1080 and 3840 x 2160.
#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "keyboard/custom_tags.h"
#include "keyboard/dib_fixtures.h"
#include "keyboard/key_map_editor.h"
#include "keyboard/picture_fonts.h"
#include "platform/scaled_field.h"
#include "platform/scaled_field_area.h"
#include "typing/play_field_renderer.h"

#include <benchmark/benchmark.h>

namespace {
void drawTags(benchmark::State& state, bool pictureFont)
{
    FakePlatform fp;
    Game game(fp.platform);
    game.loadSettings();
    game.createWindow();
    PictureFonts& fonts = game.pictureFonts();
    fonts.loadGlyphBitmap();
    if (pictureFont)
        fonts.loadPictureFontBytes(MakeGlyphFontFile([](int x, int y) { return (x * 7 + y * 3) % 5 == 0; }));
    fonts.pictureFontActive = pictureFont ? 1 : 0;
    for (auto _ : state) {
        game.customTags().drawCustomTags(game.playField);
        benchmark::DoNotOptimize(game.playField.pixel(100, 300));
    }
    state.SetItemsProcessed(state.iterations() * 47);
}

void DrawCustomTagsInTheTagFont(benchmark::State& state) { drawTags(state, false); }
void DrawCustomTagsAsGlyphs(benchmark::State& state) { drawTags(state, true); }

// One mouse move while a marker is dragged: the old place copied back, the marker drawn anew.
void MarkerDragStep(benchmark::State& state)
{
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game(fp.platform);
    game.createWindow();
    game.onCommand(Cmd::CreateKeyMap);
    const Sprite& marker = game.renderer().sprites.keyHighlight;
    game.onMouseDown(marker.x() + 10, marker.y() + 10);
    int step = 0;
    for (auto _ : state) {
        game.onMouseMove(200 + step % 200, 250 + step % 100);
        ++step;
    }
    game.onMouseUp(300, 300);
}

QImage patternedField()
{
    QImage field(640, 450, QImage::Format_RGB32);
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 640; ++x)
            field.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
    return field;
}

// The whole field scaled for full screen, as after an expose (and, before the
// scaled picture was kept, at every flush).
void ScaledFlush(benchmark::State& state)
{
    const QImage field = patternedField();
    const Size logical{int(state.range(0)), int(state.range(1))};
    const double ratio = double(state.range(2));
    ScaledField layout = FitField(logical, ratio);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScaleFieldImage(field, layout).constBits());
    state.counters["target_w"] = layout.target.width();
    state.counters["factor"] = layout.nearestFactor;
}

// What a correct key's flush scales again in full screen: the big character,
// the old and the new key's highlight, the score box, into the kept picture.
void ScaledKeyFlush(benchmark::State& state)
{
    const QImage field = patternedField();
    const ScaledField layout = FitField({int(state.range(0)), int(state.range(1))}, double(state.range(2)));
    QImage shown = ScaleFieldImage(field, layout);
    const Rect changed[] = {{294, 48, 342, 98}, {248, 330, 304, 390}, {100, 330, 156, 390}, {98, 412, 257, 438}};
    for (auto _ : state) {
        for (const Rect& r : changed)
            ScaleFieldPart(field, layout, ScaledTargetPart(layout, ScaledFieldArea(layout, r)), shown);
        benchmark::DoNotOptimize(shown.constBits());
    }
}
}  // namespace

BENCHMARK(DrawCustomTagsInTheTagFont)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawCustomTagsAsGlyphs)->Unit(benchmark::kMicrosecond);
BENCHMARK(MarkerDragStep)->Unit(benchmark::kMicrosecond);
// logical width, height below a 30-pixel menu bar, device pixel ratio
BENCHMARK(ScaledFlush)->Args({1920, 1050, 1})->Args({1920, 1050, 2})->Unit(benchmark::kMillisecond);
BENCHMARK(ScaledKeyFlush)->Args({1920, 1050, 1})->Args({1920, 1050, 2})->Unit(benchmark::kMillisecond);

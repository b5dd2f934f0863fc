// Fuzzes the high-score picture on any settings record: names and dates without
// their zero, any numbers, painted onto a surface of the dialog's size.
#include "app/settings_file.h"
#include "scores/high_score_painting.h"
#include "typing/fonts.h"

#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const HighScoreFonts fonts = [] {
        PlayFieldFonts f = CreatePlayFieldFonts(SettingsRecord{});
        return HighScoreFonts{f.typingFont(42), f.typingFont(18)};
    }();
    static Canvas dc(480, 360, Colours::LightGrey);
    const SettingsRecord record = ParseSettings(Bytes(data, data + size));
    PaintHighScores(dc, record.highScores, fonts);
    HighScoreTable table = record.highScores;
    const int32_t score = size >= 4 ? int32_t(data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24) : 0;
    if (QualifiesForHighScore(table, score)) {
        const int at = InsertHighScore(table, {score, 1, 2, 3, 1, 1}, {2026, 1, 2});
        if (at < 0 || at > 9 || table[size_t(at)].score != score)
            std::abort();
    }
    return 0;
}

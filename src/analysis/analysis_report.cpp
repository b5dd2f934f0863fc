// The report of a practice: figures, detail lines and the finger summary.
#include "analysis/analysis_report.h"

#include "keyboard/glyph_cells.h"
#include "keyboard/keyboard_layout_map.h"
#include "keyboard/picture_fonts.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {
// Builds the report of a practice from its keystroke log and figures, and lays it out for the
// printer and the dialog's list. BuildAnalysisReport collects the figures and calls DetailLines
// and FingerSummary, which each walk the log on their own; ReportPrintLines then joins the
// finished view into plain text lines. DrawDetailLine finds characters by their column in a line,
// so its positions and the formats in DetailLine must change together.
template <typename... Args>
std::string Format(const char* format, Args... args)
{
    // Longer results are cut to 159 characters and the terminator.
    char text[160];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Control codes other than ENTER are kept out because DetailLine would print them raw through %c.
bool Listed(int code) { return code == 13 || code >= 32; }

// The line for target t typed as j: SPACE and ENTER by name, other keys as themselves.
std::string DetailLine(int t, int j, int count, unsigned ratio)
{
    auto name = [](int c) { return c == 32 ? "SPACE" : "ENTER"; };
    // All four formats keep the same columns: names start at 3 and 15, single characters stand at
    // 5 and 17. DrawDetailLine tells names from characters by whether columns 3 and 15 are blank.
    const bool namedT = t == 32 || t == 13, namedJ = j == 32 || j == 13;
    if (namedT && namedJ)
        return Format("   %s       %s     %4d     %5d", name(t), name(j), count, ratio);
    if (namedT)
        return Format("   %s         %c       %4d     %5d", name(t), j, count, ratio);
    if (namedJ)
        return Format("     %c         %s     %4d     %5d", t, name(j), count, ratio);
    return Format("     %c           %c       %4d     %5d", t, j, count, ratio);
}

// clang-format off
constexpr const char* FingerNames[] = {
    // finger 0..9
    "Left index", "Left middle", "Left ring", "Left little",
    "Right index", "Right middle", "Right ring", "Right little",
    "Thumb", "Space bar",
};
// clang-format on
constexpr int OffMap = 10;  // keys the current map does not hold
}  // namespace

std::vector<std::string> DetailLines(const KeystrokeLog& log)
{
    // Indexed by target, then by typed code. The kind of a pair is not looked at, so ignored keys
    // count here, unlike in FingerSummary.
    std::vector<std::array<int, 256>> tally(256, std::array<int, 256>{});
    for (const KeystrokeLog::Pair& p : log.pairs())
        ++tally[p.target][p.typed];
    std::vector<std::string> lines;
    // The loop goes from 13 straight to 32 and then one by one to 255.
    for (int t = 13; t < 256; t = t == 13 ? 32 : t + 1) {
        const std::array<int, 256>& c = tally[size_t(t)];
        unsigned n = 0;
        for (int k : c)
            n += unsigned(k);
        if (n == 0)
            continue;
        // The share is 100 less the truncated error rate, so it rounds up: 2 right of 3 give 100 -
        // (300 - 200) / 3 = 67, and the one wrong key below gets 33. The line appears even when
        // the target was never typed correctly.
        lines.push_back(DetailLine(t, t, c[size_t(t)], 100u - (n * 100u - unsigned(c[size_t(t)]) * 100u) / n));
        // `n` includes the codes that get no line, so the ratios shown for a target can add up to
        // less than 100.
        for (int j = 1; j < 256; ++j)
            if (Listed(j) && j != t && c[size_t(j)] > 0)
                lines.push_back(DetailLine(t, j, c[size_t(j)], unsigned(c[size_t(j)]) * 100u / n));
        lines.push_back(DetailSeparator);
    }
    return lines;
}

std::vector<std::string> FingerSummary(const KeystrokeLog& log, const KeyboardLayoutMap& map)
{
    std::array<int, OffMap + 1> keys{}, errors{};
    for (const KeystrokeLog::Pair& p : log.pairs()) {
        // The same keys as "Mistyped Characters": an ignored key is no error.
        if (p.kind == KeystrokeLog::Kind::Ignored)
            continue;
        // A character without a key on the map goes to no finger.
        const size_t finger = map.places(p.target) ? std::min<size_t>(map.lookup(p.target).finger, OffMap) : OffMap;
        ++keys[finger];
        errors[finger] += p.typed != p.target;
    }
    // Also true when the log holds nothing but ignored pairs.
    if (std::accumulate(keys.begin(), keys.end(), 0) == 0)
        return {};
    std::vector<std::string> lines{"Finger            Keys   Errors    Rate"};
    // Starting at -1 lets a finger with rate 0 become the weakest, so `weakest` stays -1 only when
    // no judged key belongs to a finger on the map.
    int weakest = -1, weakestRate = -1;
    for (int f = 0; f <= OffMap; ++f) {
        if (keys[size_t(f)] == 0)
            continue;
        const int rate = errors[size_t(f)] * 100 / keys[size_t(f)];
        lines.push_back(Format("%-16s %5d    %5d    %3d%%", f == OffMap ? "Not on the map" : FingerNames[f],
                               keys[size_t(f)], errors[size_t(f)], rate));
        // Keys off the map have a line but can't be the weakest finger. The strict comparison
        // keeps the first of equal rates: with 20, 35 and 35 the second finger is named.
        if (f != OffMap && rate > weakestRate)
            weakest = f, weakestRate = rate;
    }
    if (weakest >= 0 && weakestRate > 0)
        lines.push_back(Format("Weakest finger: %s, %d%% errors", FingerNames[weakest], weakestRate));
    else if (weakest >= 0)
        lines.push_back("No finger made an error.");
    return lines;
}

// The chart is read as it stands, so the error rates must already be computed for this practice,
// or chartEnabled would reflect an earlier one.
AnalysisReportView BuildAnalysisReport(const Analysis& analysis, PracticeStats& stats, const std::string& user,
                                       const KeyboardLayoutMap& map)
{
    AnalysisReportView r;
    // The limit is 40 bytes; shorter names are kept whole.
    r.user = user.substr(0, 40);
    r.popUpAfterPractice = analysis.popUpAfterPractice != 0;
    r.total = analysis.log.count();
    if (r.total != 0) {
        r.accuracy = stats.accuracy;
        r.mistyped = stats.mistyped;
        r.averageWpm = stats.wpm;
        // The record is raised before it is copied, so a practice at 72 against a record of 60
        // already shows 72. The change stays in the caller's stats.
        if (stats.highestWpm < uint32_t(stats.wpm))
            stats.highestWpm = uint32_t(stats.wpm);
        r.highestWpm = stats.highestWpm;
    }
    // The log's last index must be 1 or more: a practice of one key has no chart.
    r.chartEnabled = r.total >= 2 && BarCount(analysis.chart) > 0;
    r.detailLines = DetailLines(analysis.log);
    r.fingerLines = FingerSummary(analysis.log, map);
    return r;
}

std::vector<std::string> ReportPrintLines(const AnalysisReportView& r)
{
    std::vector<std::string> lines{"Report and Analysis", "", "User: " + r.user, "", "Statistics",
                                   Format("  Average WPM          %d", r.averageWpm),
                                   Format("  Highest WPM          %u", r.highestWpm),
                                   Format("  Total Characters     %d", r.total),
                                   Format("  Mistyped Characters  %d", r.mistyped),
                                   Format("  Accuracy             %d", r.accuracy),
                                   "",
                                   "Detail Analysis",
                                   DetailCaption};
    lines.insert(lines.end(), r.detailLines.begin(), r.detailLines.end());
    // The blank line is added only along with its section, so an empty summary leaves no gap.
    if (!r.fingerLines.empty()) {
        lines.push_back("");
        lines.insert(lines.end(), r.fingerLines.begin(), r.fingerLines.end());
    }
    if (!r.practiceLines.empty()) {
        lines.push_back("");
        lines.insert(lines.end(), r.practiceLines.begin(), r.practiceLines.end());
    }
    return lines;
}

void DrawDetailLine(Canvas& dc, const Rect& item, const std::string& line, const FontSpec& font,
                    const PictureFonts* glyphs)
{
    dc.selectFont(font);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.textOut(item.left, item.top, line);
    if (!glyphs)
        return;
    // A name such as SPACE fills the `blank` column and keeps its text, as does a separator, which
    // has a dash there. The length check comes first so that short lines are not read past their
    // end.
    const auto glyphAt = [&](size_t blank, size_t at, int x) {
        if (line.size() <= at || line[blank] != ' ')
            return;
        // A character without a glyph in the font keeps the text already drawn. The cast keeps
        // codes above 127 from becoming negative where char is signed.
        if (std::optional<Rect> source = GlyphSource(glyphs->keyMap(), uint8_t(line[at])))
            StretchGlyph(dc, Rect::fromSize(x, item.top + 2, 12, 12), glyphs->glyphBitmap(), *source, dc.textColour(),
                         dc.backgroundColour());
    };
    // Columns 3 and 5 belong to the target, 15 and 17 to the typed character.
    glyphAt(3, 5, 29);
    glyphAt(15, 17, 117);
}

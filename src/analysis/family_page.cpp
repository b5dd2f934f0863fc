// The family page: each learner's figures, weakest keys and two progress
// charts, drawn one way for the screen, the printer and the saved picture.
#include "analysis/family_page.h"

#include "analysis/progress_chart.h"
#include "analysis/weak_keys.h"
#include "platform/prompts.h"
#include "platform/translation.h"
#include "records/files.h"
#include "typing/fonts.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdio>

namespace {
// Sums up each learner's games and lays the family out as a column of equal blocks under a title.
// SummariseLearner prepares the figures, and DrawFamilyPage draws a range of learners with
// DrawLearner, which adds the weakest keys and two progress charts. Positions are worked out
// downward from the top and multiplied by sigma, -1 on paper, when they are drawn. PrintFamilyPage
// calls the same drawing once for each sheet, and SaveFamilyPagePicture stores pixels that have
// already been drawn.
constexpr char Context[] = "FamilyPage";
constexpr const char* TitleText = QT_TRANSLATE_NOOP("FamilyPage", "Our family's progress");
constexpr const char* GamesText = QT_TRANSLATE_NOOP("FamilyPage", "%d games recorded");
constexpr const char* NoGamesText = QT_TRANSLATE_NOOP("FamilyPage", "No games recorded yet");
constexpr const char* WpmText = QT_TRANSLATE_NOOP("FamilyPage", "Speed: best %d WPM, latest %d WPM");
constexpr const char* AccuracyText = QT_TRANSLATE_NOOP("FamilyPage", "Accuracy: best %d %%, latest %d %%");
constexpr const char* WeakestText = QT_TRANSLATE_NOOP("FamilyPage", "Weakest keys:");
constexpr const char* NoneText = QT_TRANSLATE_NOOP("FamilyPage", "none");
constexpr const char* WpmCaption = QT_TRANSLATE_NOOP("FamilyPage", "Words per minute");
constexpr const char* AccuracyCaption = QT_TRANSLATE_NOOP("FamilyPage", "Accuracy (%)");
constexpr const char* PictureTitle = QT_TRANSLATE_NOOP("FamilyPage", "Save Picture");
constexpr Colour WpmLine{0, 64, 192};
constexpr Colour AccuracyLine{0, 128, 0};

// Formats a translated text with up to two numbers. A translation must keep the same %d and %%
// marks in the same order as the English; a result over 159 characters is cut.
std::string Figures(const char* format, int a, int b)
{
    char text[160];
    std::snprintf(text, sizeof text, Translate(Context, format).c_str(), a, b);
    return text;
}

// Gives 0 for a learner without games, as max_element on an empty list has no element to read.
int Best(const std::vector<int>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
// Relies on the lists running from oldest to newest, the order SummariseLearner builds.
int Latest(const std::vector<int>& v) { return v.empty() ? 0 : v.back(); }

// One learner's block, its top at y (downward) from the page's left edge x.
void DrawLearner(const LearnerProgress& l, Canvas& dc, int x, int y, int sigma, const FamilyPageLook& look)
{
    // Turns a downward distance into the canvas's y: 100 stays 100 on the screen and becomes -100
    // on paper. The rest of the block can then be laid out as if y grew downward.
    const auto Y = [sigma](int v) { return sigma * v; };
    dc.setTextColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.selectFont(look.name);
    dc.textOut(x, Y(y + 8), l.name);
    dc.selectFont(look.figures);
    if (l.games() == 0) {
        dc.textOut(x, Y(y + 46), Translate(Context, NoGamesText));
    } else {
        // This format has a single %d, so the second number is ignored.
        dc.textOut(x, Y(y + 46), Figures(GamesText, l.games(), 0));
        dc.textOut(x, Y(y + 70), Figures(WpmText, l.bestWpm(), l.latestWpm()));
        dc.textOut(x, Y(y + 94), Figures(AccuracyText, l.bestAccuracy(), l.latestAccuracy()));
    }
    const std::string weakest = Translate(Context, WeakestText);
    dc.textOut(x, Y(y + 124), weakest);
    // Measured with the figures font still selected, so the keys follow the caption whatever its
    // length in the current language.
    const int keysX = x + dc.textExtent(weakest).width + 8;
    if (l.weakestKeys.empty())
        dc.textOut(keysX, Y(y + 124), Translate(Context, NoneText));
    for (size_t i = 0; i < l.weakestKeys.size(); ++i) {
        // A local copy gives the one-character view below something to point at until the call
        // returns.
        const char c = l.weakestKeys[i];
        // The error chart's labels: glyphs of the picture font when one is active.
        DrawChartLabel(dc, keysX + int(i) * 22, Y(y + 124), std::string_view(&c, 1), 1.0, sigma, look.glyphs);
    }
    // The speed chart's top follows the learner's own results, while accuracy is measured against
    // a fixed 100.
    ProgressChart wpm{Translate(Context, WpmCaption), l.wpm, WpmScaleTop(l.wpm), WpmLine, look.small, look.small};
    ProgressChart accuracy{Translate(Context, AccuracyCaption), l.accuracy, 100, AccuracyLine, look.small, look.small};
    // Moves a plot from block to page coordinates but leaves it downward; sigma is passed along
    // with it instead of being applied here, so it isn't applied twice.
    const auto at = [x, y](const Rect& r) { return Rect{x + r.left, y + r.top, x + r.right, y + r.bottom}; };
    DrawProgressChart(wpm, dc, at(FamilyPageLayout::WpmPlot), sigma);
    DrawProgressChart(accuracy, dc, at(FamilyPageLayout::AccuracyPlot), sigma);
    // A grey line near the foot of the block parts it from the next one. x is already 5 in from
    // the page's left side, so ending at Width - 5 brings the line exactly to the right edge.
    dc.setPen(Colours::LightGrey);
    dc.line(x, Y(y + FamilyPageLayout::LearnerHeight - 4), x + FamilyPageLayout::Width - 5,
            Y(y + FamilyPageLayout::LearnerHeight - 4));
    // The pen stays with the canvas, so black is put back before the next learner is drawn.
    dc.setPen(Colours::Black);
}
}  // namespace

int LearnerProgress::bestWpm() const { return Best(wpm); }
int LearnerProgress::latestWpm() const { return Latest(wpm); }
int LearnerProgress::bestAccuracy() const { return Best(accuracy); }
int LearnerProgress::latestAccuracy() const { return Latest(accuracy); }

// Builds one learner's figures from games listed newest first. The two result lists are turned
// round, while the error texts keep the incoming order for FindWeakKeys.
LearnerProgress SummariseLearner(const std::string& name, const std::vector<GameFigures>& newestFirst)
{
    LearnerProgress l;
    l.name = name;
    std::vector<std::string> topErrors;
    // Walks backward so that the charts read from oldest to newest and latestWpm() can take the
    // last element.
    for (auto g = newestFirst.rbegin(); g != newestFirst.rend(); ++g) {
        l.wpm.push_back(g->wpm);
        l.accuracy.push_back(g->accuracy);
    }
    for (const GameFigures& g : newestFirst)
        topErrors.push_back(g.topErrors);
    // Pim's practice's rule for the recent games, without a last practice.
    const WeakKeySet weak = FindWeakKeys(topErrors, ErrorCounters{}, KeystrokeLog{});
    for (const WeakKey& k : weak.keys)
        if (k.rate > 0 && l.weakestKeys.size() < 4)
            l.weakestKeys.push_back(char(k.key));
    return l;
}

// The size in page units, without the paper margin. No learners counts as one, so an empty family
// still gets a page with the room of one block.
Size FamilyPageSize(size_t learners)
{
    return {FamilyPageLayout::Width,
            FamilyPageLayout::TitleHeight + FamilyPageLayout::LearnerHeight * int(std::max<size_t>(1, learners))};
}

FamilyPageLook MakeFamilyPageLook(const PlayFieldFonts& fonts, PictureFonts* glyphs)
{
    // Filled in by position, so the order here has to match the order of FamilyPageLook's members.
    return {fonts.typingFont(24), fonts.typingFont(18), fonts.typingFont(14), fonts.typingFont(12), glyphs};
}

void DrawFamilyPage(const FamilyPage& page, Canvas& dc, ChartSurface surface, const FamilyPageLook& look,
                    size_t first, size_t count)
{
    const bool paper = surface == ChartSurface::Page;
    const int sigma = paper ? -1 : 1;
    const int x = paper ? FamilyPageLayout::PageMargin : 0;
    const int top = paper ? FamilyPageLayout::PageMargin : 0;
    // Clips the range to the learners there are. first must not exceed their number, since last -
    // first is unsigned and would wrap round.
    const size_t last = std::min(page.learners.size(), first + count);
    const Size size = FamilyPageSize(last - first);
    // The background covers just the learners drawn in this call, with sigma applied to both edges
    // so that the rectangle follows the canvas's direction.
    dc.fillRect({x, sigma * top, x + size.width, sigma * (top + size.height)}, Colours::White);
    dc.setTextColour(Colours::Black);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.selectFont(look.title);
    dc.textOut(x + 5, sigma * (top + 12), Translate(Context, TitleText));
    // Blocks are placed by i - first, so each sheet starts directly under its title: with first =
    // 4, learner 4 takes the place of block 0.
    for (size_t i = first; i < last; ++i)
        DrawLearner(page.learners[i], dc, x + 5,
                    top + FamilyPageLayout::TitleHeight + int(i - first) * FamilyPageLayout::LearnerHeight, sigma, look);
}

void PrintFamilyPage(const FamilyPage& page, const FamilyPageLook& look, PrintPorts ports)
{
    std::optional<PrintSetup> setup = StartDocument(ports, "Family page", {});
    if (!setup)
        return;
    size_t first = 0;
    // The test comes last, so a family without learners still prints one sheet with the title. If
    // a sheet held 3, then 7 learners would take three sheets with 3, 3 and 1.
    do {
        Canvas* sheet = StartPage(ports);
        if (!sheet)
            return;
        // Set on each sheet before drawing, because DrawFamilyPage gives its positions in
        // hundredths of an inch on paper.
        sheet->setHundredthInchMapping(setup->dotsPerInch);
        DrawFamilyPage(page, *sheet, ChartSurface::Page, look, first, FamilyPageLayout::LearnersPerSheet);
        ports.printer.endPage();
        first += FamilyPageLayout::LearnersPerSheet;
    } while (first < page.learners.size());
    ports.printer.endDocument();
}

void SaveFamilyPagePicture(const Canvas& pixels, Prompts& prompts, Files& files)
{
    FileDialogOptions o;
    o.title = Translate(Context, PictureTitle);
    o.filter = "PNG Picture (*.png)|*.png||";
    o.defaultExtension = "png";
    o.initialFileName = "Family page.png";
    o.overwritePrompt = true;
    std::optional<std::string> path = prompts.saveFile(o);
    // No path means that no file was chosen, and nothing is encoded or written.
    if (!path)
        return;
    // The data is PNG whatever extension the user types.
    SavePicture(*path, ChartPng(pixels), prompts, files);
}

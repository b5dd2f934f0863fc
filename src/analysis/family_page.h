// The family page: every learner's progress on one page (words per minute and
// accuracy over their recorded games as two small line charts, their best and
// latest figures and their weakest keys), the same on the screen, on paper and
// in a saved picture.
#pragma once
#include "analysis/analysis_printing.h"
#include "analysis/error_chart.h"
#include "platform/geometry.h"

#include <string>
#include <vector>

class PictureFonts;
class Prompts;
class Files;
struct PlayFieldFonts;

// One recorded game as its history keeps it.
struct GameFigures {
    int wpm = 0;
    int accuracy = 0;
    std::string topErrors;
};

struct LearnerProgress {
    std::string name;
    std::vector<int> wpm;       // every recorded game, oldest first
    std::vector<int> accuracy;  // the same games
    std::string weakestKeys;    // up to four, weakest first, from the recent games' top errors

    int games() const { return int(wpm.size()); }
    int bestWpm() const;
    int latestWpm() const;
    int bestAccuracy() const;
    int latestAccuracy() const;
};

struct FamilyPage {
    std::vector<LearnerProgress> learners;
};

// A learner's progress from their games, newest first as a history lists them.
LearnerProgress SummariseLearner(const std::string& name, const std::vector<GameFigures>& newestFirst);

namespace FamilyPageLayout {
constexpr int Width = 730;        // pixels on the screen, 0.01 inch on paper
constexpr int TitleHeight = 60;
constexpr int LearnerHeight = 190;
constexpr int PageMargin = 50;    // on paper, from the printable area's corner
constexpr int LearnersPerSheet = 4;
// The two charts of a learner's block, from its top-left corner; the figures stand left of them.
constexpr Rect WpmPlot{295, 30, 490, 165};
constexpr Rect AccuracyPlot{530, 30, 720, 165};
}  // namespace FamilyPageLayout

// The screen's and the picture's size for that many learners (one at least).
Size FamilyPageSize(size_t learners);

struct FamilyPageLook {
    FontSpec title, name, figures, small;
    PictureFonts* glyphs = nullptr;  // the active picture font, for the weakest keys
};
FamilyPageLook MakeFamilyPageLook(const PlayFieldFonts& fonts, PictureFonts* glyphs);

// Learners [first, first + count) below the title, from (x, y) of the surface:
// the screen's top-left corner, or on a page (ChartSurface::Page, 0.01-inch
// units with y upward, as the error chart prints) the margin's corner.
void DrawFamilyPage(const FamilyPage& page, Canvas& dc, ChartSurface surface, const FamilyPageLook& look,
                    size_t first, size_t count);

// As many sheets as the learners need, through the print dialog.
void PrintFamilyPage(const FamilyPage& page, const FamilyPageLook& look, PrintPorts ports);

// The page's pixels as a PNG the learner names.
void SaveFamilyPagePicture(const Canvas& pixels, Prompts& prompts, Files& files);

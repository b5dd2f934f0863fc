// Printing Class History in points scaled to the printer's resolution.
#include "history/history_print.h"

#include "platform/translation.h"
#include "platform/prompts.h"
#include "history/history_glyphs.h"
#include "history/history_listing.h"

#include <algorithm>
#include <cstdio>

namespace {
// clang-format off
// layout, in points       value
constexpr int Left         = 30,
              Right        = 640,
              LineHeight   = 28,
              TitleTop     = 50,
              FirstLineTop = 120,
              StripWidth   = 640,
              StripHeight  = 18,
              GlyphSize    = 12,
              StripTopErrorsX = 342,
              StripKeysX   = 413,
              StripCopyX   = 342,
              StripCopyWidth = 275,
              PageGlyphsX  = 365;
// clang-format on
constexpr int OfferedLinesPerPage = 20;
// The pixelHeight here is in points; PageWriter scales a copy of the font to the printer's dots.
const FontSpec PrintFontPoints{"Courier New", 10};

// Rounds up, and an empty list still counts as one page: 0 and 20 lines give 1 at 20 a page, 21
// lines give 2.
int pages(int lines, int perPage) { return std::max(1, (lines + perPage - 1) / perPage); }

// Draws on one printer page with coordinates given in points. The constructor sets font, colour
// and background on that page's canvas, so each started page needs its own writer.
class PageWriter {
public:
    PageWriter(Canvas& page, double scale) : m_page(page), m_scale(scale)
    {
        FontSpec font = PrintFontPoints;
        font.pixelHeight = at(PrintFontPoints.pixelHeight);
        m_page.selectFont(font);
        m_page.setTextColour(Colours::Black);
        m_page.setBackgroundMode(BackgroundMode::Transparent);
    }
    // Fractions of a dot are dropped: at 300 dots per inch 28 points are 116.67 dots and become
    // 116.
    int at(int points) const { return int(points * m_scale); }
    void text(const std::string& s, int top, int bottom)
    {
        m_page.drawText(s, {at(Left), at(top), at(Right), at(bottom)}, TextFormat::Left | TextFormat::Top);
    }
    Canvas& page() { return m_page; }

private:
    Canvas& m_page;
    double m_scale;
};

void drawHeader(PageWriter& w, const HistoryPrintJob& job, int page)
{
    char title[256];
    // The translated text serves as the format string, so a translation must keep the name and
    // page placeholders in this order. The name is cut at 60 bytes.
    std::snprintf(title, sizeof title,
                  Translated("History", "Pimwick's Razire Vadid  Training Report       Name:  %.60s    Page: %d").c_str(),
                  job.userName.c_str(), page);
    w.text(title, TitleTop, TitleTop + LineHeight);
    // The rule starts only half a line below the title, at 64 points; the column heads follow at
    // 92 and end at 106, above the first line at 120.
    w.text(std::string(68, '_'), TitleTop + LineHeight / 2, TitleTop + LineHeight / 2 + LineHeight);
    w.text(Translated("History", HistoryText::ColumnHeads), TitleTop + LineHeight / 2 + LineHeight,
           TitleTop + LineHeight / 2 + LineHeight + LineHeight / 2);
}

void drawLine(PageWriter& w, Canvas& strip, const HistoryPrintJob& job, const std::string& line, int top)
{
    if (!job.glyphs) {
        w.text(line, top, top + LineHeight);
        return;
    }
    w.text(line.substr(0, HistoryTextChars), top, top + LineHeight);
    // One strip serves the whole job, so the glyphs of the previous line have to be wiped first.
    strip.fillRect({0, 0, strip.width(), strip.height()}, Colours::White);
    DrawHistoryGlyphs(strip, line, {w.at(StripTopErrorsX), w.at(StripKeysX), 0, w.at(GlyphSize)}, *job.glyphs);
    // The copy moves the glyphs 23 points to the right: top errors go from 342 on the strip to 365
    // on the page, and the keys from 413 to 436.
    w.page().copyFrom(strip, w.at(StripCopyX), 0, w.at(StripCopyWidth), w.at(GlyphSize), w.at(PageGlyphsX), w.at(top));
}
}  // namespace

int OfferedHistoryPages(int lines) { return pages(lines, OfferedLinesPerPage); }

HistoryPrintPlan PlanHistoryPrint(int lines, const PrintSetup& setup)
{
    HistoryPrintPlan plan;
    plan.linesPerPage = setup.orientation == PageOrientation::Landscape ? 15 : 20;
    if (setup.pages) {
        plan.firstPage = std::max(1, setup.pages->first);
        plan.lastPage = std::max(plan.firstPage, setup.pages->last);
        plan.lastLine = std::min(plan.lastPage * plan.linesPerPage, lines);
    } else {
        // Counted again with the real page length: 50 lines are offered as 3 pages, but in
        // landscape they take 4.
        plan.lastPage = pages(lines, plan.linesPerPage);
        plan.lastLine = lines;
    }
    return plan;
}

// Asks for the setup, plans the pages, then draws them one by one. Cancelling the dialog ends the
// job without a message; the later failures each show one.
void PrintHistory(Printer& printer, Prompts& prompts, const HistoryPrintJob& job)
{
    const int n = int(job.lines.size());
    std::optional<PrintSetup> setup = printer.choose({true, 1, OfferedHistoryPages(n)});
    if (!setup)
        return;
    // A printer that reports no resolution is taken as 72 dots per inch: one point, one dot.
    const double scale = setup->dotsPerInch > 0 ? setup->dotsPerInch / 72.0 : 1.0;
    const HistoryPrintPlan plan = PlanHistoryPrint(n, *setup);
    // The strip is made before the document starts, so a failure here leaves no document to abort.
    // Each side is at least one dot even at a very low resolution.
    Canvas strip(std::max(1, int(StripWidth * scale)), std::max(1, int(StripHeight * scale)), Colours::White);
    if (strip.image().isNull()) {
        prompts.message(HistoryText::NoResources, PromptIcon::Exclamation);
        return;
    }
    if (!printer.startDocument(HistoryText::DocumentName)) {
        prompts.message(HistoryText::PrintFailed, PromptIcon::Exclamation);
        return;
    }
    for (int p = plan.firstPage; p <= plan.lastPage; ++p) {
        Canvas* page = printer.startPage();
        if (!page) {
            // The document is already open at this point and has to be closed off before
            // returning.
            printer.abortDocument();
            prompts.message(HistoryText::NoResources, PromptIcon::Exclamation);
            return;
        }
        PageWriter writer(*page, scale);
        drawHeader(writer, job, p);
        const int last = p == plan.lastPage ? plan.lastLine : std::min(p * plan.linesPerPage, plan.lastLine);
        // i counts through the whole job while k restarts on each page to place the line. For 50
        // lines at 20 a page, page 3 runs from i = 40 to 49 and k from 0 to 9.
        for (int i = (p - 1) * plan.linesPerPage, k = 0; i < last; ++i, ++k)
            drawLine(writer, strip, job, job.lines[size_t(i)], FirstLineTop + k * LineHeight);
        printer.endPage();
    }
    printer.endDocument();
}

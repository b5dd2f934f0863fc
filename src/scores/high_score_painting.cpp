// The high-score dialog's picture: every text twice, a black shadow one pixel
// lower and to the right, then the colour.
#include "scores/high_score_painting.h"

#include "platform/cp1252.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {
// Draws the high-score picture on a Canvas and also puts the rows into sentences. PaintHighScores
// fills the panel, then draws title, headings and rows; PaintRow gets its columns from
// HighScoreRowCells. HighScoreRowTexts reads the table directly instead of using those cells.
// Font, text colour and background mode are set on the canvas ahead of the calls that draw with
// them, so the order of the calls matters.
struct Heading {
    int x;
    const char* text;
};

// clang-format off
constexpr Heading Headings[] = {
    // x     text
    {40,    "Name"},
    {190,   "Score"},
    {250,   "L"},
    {282,   "W/M"},
    {330,   "A"},
    {380,   "Date"},
    {455,   "K"},
};
// clang-format on

constexpr int HeadingY = 60;
// A row starts at 85 + 23 * rank: the tenth, rank 9, runs from 292 to 315 and its shadow to 316,
// still inside the panel, which ends at 318.
constexpr int FirstRowY = 85;
constexpr int RowStep = 23;

// The result is cut at 63 characters. The arguments reach snprintf as they are, so their types
// must match the format exactly; hence the casts to long and int in HighScoreRowCells.
template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// The shadow goes first, otherwise its black would cover the coloured text.
void Shadowed(Canvas& dc, int x, int y, const std::string& text, Colour colour)
{
    dc.setTextColour(Colours::Black);
    dc.textOut(x + 1, y + 1, text);
    dc.setTextColour(colour);
    dc.textOut(x, y, text);
}

void PaintRow(Canvas& dc, int rank, const HighScoreRow& row)
{
    const int y = FirstRowY + RowStep * rank;
    const unsigned cut = TextFormat::Left | TextFormat::Top | TextFormat::SingleLine | TextFormat::NoPrefix;
    for (const HighScoreCell& cell : HighScoreRowCells(rank, row)) {
        dc.setTextColour(Colours::Black);
        // The shadow's left edge moves by one pixel but its right edge does not, so it too stops
        // at the next column.
        dc.drawText(cell.text, {cell.x + 1, y + 1, cell.end, y + RowStep + 1}, cut);
        dc.setTextColour(Colours::Yellow);
        dc.drawText(cell.text, {cell.x, y, cell.end, y + RowStep}, cut);
    }
}
}  // namespace

// rank counts from 0 and is printed from 1. The format widths pad but do not cut: a score of 950
// gets three leading spaces, and a name of 12 characters passes "%-10s" whole. Cutting is left to
// the drawing, by means of end.
std::vector<HighScoreCell> HighScoreRowCells(int rank, const HighScoreRow& row)
{
    constexpr int RightEdge = 478;
    // x     text
    std::vector<HighScoreCell> cells{
        {10,  0, Format("%2d", rank + 1)},
        {40,  0, Format("%-10s", SlotString(row.name).c_str())},
        {190, 0, Format("%6ld", long(row.score))},
        {250, 0, Format("%2d", int(row.level))},
        {285, 0, Format("%3d", int(row.wordsPerMinute))},
        {320, 0, Format("%3d", int(row.accuracy))},
        {355, 0, SlotString(row.date)},
        {455, 0, row.keySetSource == 1 ? "P" : "U"},
    };
    // Replaces the zeros given as end above, so the cells must stay listed from left to right. The
    // name runs from 40 to 190, where the score starts, and the last cell from 455 to 478.
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i].end = i + 1 < cells.size() ? cells[i + 1].x : RightEdge;
    return cells;
}

void PaintHighScores(Canvas& dc, const HighScoreTable& table, const HighScoreFonts& fonts)
{
    // Yellow and white on the dialogs' light grey could hardly be read.
    dc.fillRect(HighScorePanelArea, HighScorePanel);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.selectFont(fonts.title);
    const unsigned centred = TextFormat::Center | TextFormat::Top | TextFormat::NoPrefix;
    dc.setTextColour(Colours::Black);
    dc.drawText("Highscores", {10, 2, 470, 50}, centred);
    dc.setTextColour(Colours::White);
    dc.drawText("Highscores", {8, 0, 468, 48}, centred);
    // Serves the headings and the rows alike; neither Shadowed nor PaintRow selects a font.
    dc.selectFont(fonts.text);
    for (const Heading& h : Headings)
        Shadowed(dc, h.x, HeadingY, h.text, Colours::Red);
    for (size_t i = 0; i < table.size(); ++i)
        PaintRow(dc, int(i), table[i]);
}

// Gives one sentence per row in table order, as UTF-8. Names are decoded from Windows-1252 first,
// and an empty one is read as "no name" so that the sentence has no gap.
std::vector<std::string> HighScoreRowTexts(const HighScoreTable& table)
{
    std::vector<std::string> texts;
    for (size_t i = 0; i < table.size(); ++i) {
        const HighScoreRow& row = table[i];
        const QString name = DecodeCp1252(SlotString(row.name));
        QString text = QCoreApplication::translate(
                           "HighScores", "%1. %2, score %3, level %4, %5 words a minute, accuracy %6 percent, %7, %8")
                           .arg(i + 1)
                           .arg(name.isEmpty() ? QCoreApplication::translate("HighScores", "no name") : name)
                           .arg(row.score)
                           .arg(row.level)
                           .arg(row.wordsPerMinute)
                           .arg(row.accuracy)
                           .arg(QString::fromStdString(SlotString(row.date)),
                                row.keySetSource == 1 ? QCoreApplication::translate("HighScores", "predefined keys")
                                                      : QCoreApplication::translate("HighScores", "user keys"));
        texts.push_back(text.toStdString());
    }
    return texts;
}

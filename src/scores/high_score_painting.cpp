// The high-score dialog's picture: every text twice, a black shadow one pixel
// lower and to the right, then the colour.
#include "scores/high_score_painting.h"

#include "platform/cp1252.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {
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
constexpr int FirstRowY = 85;
constexpr int RowStep = 23;

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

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
    const Colour c = Colours::Yellow;
    Shadowed(dc, 10, y, Format("%2d", rank + 1), c);
    Shadowed(dc, 40, y, Format("%-10s", SlotString(row.name).c_str()), c);
    Shadowed(dc, 190, y, Format("%6ld", long(row.score)), c);
    Shadowed(dc, 250, y, Format("%2d", int(row.level)), c);
    Shadowed(dc, 285, y, Format("%3d", int(row.wordsPerMinute)), c);
    Shadowed(dc, 320, y, Format("%3d", int(row.accuracy)), c);
    Shadowed(dc, 355, y, SlotString(row.date), c);
    Shadowed(dc, 455, y, row.keySetSource == 1 ? "P" : "U", c);
}
}  // namespace

void PaintHighScores(Canvas& dc, const HighScoreTable& table, const HighScoreFonts& fonts)
{
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.selectFont(fonts.title);
    const unsigned centred = TextFormat::Center | TextFormat::Top | TextFormat::NoPrefix;
    dc.setTextColour(Colours::Black);
    dc.drawText("Highscores", {10, 2, 470, 50}, centred);
    dc.setTextColour(Colours::White);
    dc.drawText("Highscores", {8, 0, 468, 48}, centred);
    dc.selectFont(fonts.text);
    for (const Heading& h : Headings)
        Shadowed(dc, h.x, HeadingY, h.text, Colours::Red);
    for (size_t i = 0; i < table.size(); ++i)
        PaintRow(dc, int(i), table[i]);
}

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

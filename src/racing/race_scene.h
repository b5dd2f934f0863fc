// The race on screen: the course in the play field, runner and rival on the window,
// and their movement steps.
#pragma once
#include "platform/canvas.h"
#include "racing/race_course.h"

#include <optional>
#include <string_view>

class PictureFonts;
struct PlayFieldFonts;
struct RaceSprites;

struct RaceState {
    RaceCourse course;
    Runner runner;
    Rival rival;
    int level = 1;
    int32_t elapsed = 0;      // hundredths of a second
    bool nothingDrawn = true;  // no movement step has drawn yet
    bool bigLevels = false;    // the level or the selected level is above 10: smaller words
    // What the actors cover on the window now; the play field never holds them.
    std::optional<Rect> runnerShown;
    std::optional<Rect> rivalShown;
};

enum class RunnerOutcome { Moved, Won };
enum class RivalOutcome { Moved, Caught };

class RaceScene {
public:
    RaceScene(Canvas& window, Canvas& playField, RaceSprites& sprites, PictureFonts& pictureFonts,
              const PlayFieldFonts& fonts)
        : m_window(window), m_playField(playField), m_sprites(sprites), m_pictureFonts(pictureFonts), m_fonts(fonts)
    {
    }

    // The whole scene into the play field, and onto the window when asked.
    void drawCourse(RaceState& s, bool toWindow);
    RunnerOutcome runnerStep(RaceState& s);
    RivalOutcome rivalStep(RaceState& s);
    void drawClock(int32_t elapsed);
    // The runner where it was last drawn, and the rival too when asked (a repaint).
    void redrawActors(RaceState& s, bool withRival);
    void drawRival(RaceState& s);

    // The typed part of the current word in red, or the whole word again in yellow.
    void drawTypedPart(const RaceState& s);
    void drawWordAgain(const RaceState& s);
    // A typed obstacle lifted 25 pixels, in the play field and on the window.
    void liftObstacle(RaceState& s, int index);


private:
    void drawRunner(RaceState& s);
    void eraseRunner(RaceState& s);
    void eraseRival(RaceState& s);
    void selectWordFont(Canvas& dc, const RaceState& s);
    // On black, opaque: a word drawn again over itself stays as it was drawn once.
    void drawWord(Canvas& dc, const RaceState& s, const Obstacle& o, std::string_view text, Colour colour);
    int runnerWidth(const Runner& r) const;
    int rivalWidth(const Rival& r) const;
    bool overlapping(const RaceState& s) const;

    Canvas& m_window;
    Canvas& m_playField;
    RaceSprites& m_sprites;
    PictureFonts& m_pictureFonts;
    const PlayFieldFonts& m_fonts;
};

// The racing course: how its 17 obstacles are laid and where runner and rival start.
#include "racing/race_course.h"

#include "platform/translation.h"
#include "app/random.h"

#include <algorithm>

namespace {
// Builds a race from a level and a random source: 17 obstacles in three rows, each with a word to
// type, plus the starting state of runner and rival. BuildRaceCourse draws the pictures, then the
// row layouts, then the words, so changing that order gives another course for the same random
// sequence. The draws scale a number below 32768 to 0..n-1; with n = 5, 32767 gives 4.
int randomBelow(Random& random, int n) { return random.next() * n / 32768; }

// Characters may repeat within a word; the set must hold at least one, since an index is drawn
// from it.
std::string randomWord(Random& random, std::string_view characters, int length)
{
    std::string word;
    for (int i = 0; i < length; ++i)
        word.push_back(characters[size_t(randomBelow(random, int(characters.size())))]);
    return word;
}

struct Placement {
    ObstacleKind kind;
    int x, y;
};

// Row A (obstacles 0..5): rocks, one log after `a` of them, rocks.
void placeRowA(std::array<Placement, 17>& p, int a)
{
    // With a = 2 the rocks stand at 80 and 152, the log at 224, and the other rocks at 384, 456
    // and 528: the gap after the log is 160 instead of 72.
    for (int i = 0; i < a; ++i)
        p[size_t(i)] = {ObstacleKind::Rock, 80 + 72 * i, 350};
    p[size_t(a)] = {ObstacleKind::Log, 80 + 72 * a, 337};
    for (int i = a + 1; i <= 5; ++i)
        p[size_t(i)] = {ObstacleKind::Rock, p[size_t(a)].x + 160 + 72 * (i - a - 1), 350};
}

// Row B (obstacles 6..11): rocks, tyres after `b` of them, rocks.
void placeRowB(std::array<Placement, 17>& p, int b)
{
    // With b = 3 the rocks stand at 50, 122 and 194, the tyres at 266, and the last rocks at 441
    // and 513.
    for (int i = 6; i <= 5 + b; ++i)
        p[size_t(i)] = {ObstacleKind::Rock, 50 + 72 * (i - 6), 200};
    p[size_t(6 + b)] = {ObstacleKind::Tyres, 50 + 72 * b, 190};
    for (int i = 7 + b; i <= 11; ++i)
        p[size_t(i)] = {ObstacleKind::Rock, p[size_t(6 + b)].x + 175 + 72 * (i - b - 7), 200};
}

// Row C (obstacles 12..16): rocks, a log, a rock, tyres, rocks.
void placeRowC(std::array<Placement, 17>& p, int c)
{
    // c may be only 1 or 2: the tyres take index 14 + c, and 16 is the last. With c = 2 they end
    // the row and the final loop places nothing.
    for (int i = 12; i <= 11 + c; ++i)
        p[size_t(i)] = {ObstacleKind::Rock, 50 + 72 * (i - 12), 50};
    const int logX = 50 + 72 * c;
    p[size_t(12 + c)] = {ObstacleKind::Log, logX, 37};
    p[size_t(13 + c)] = {ObstacleKind::Rock, logX + 160, 50};
    const int tyresX = logX + 160 + 72;
    p[size_t(14 + c)] = {ObstacleKind::Tyres, tyresX, 40};
    for (int i = 15 + c; i <= 16; ++i)
        p[size_t(i)] = {ObstacleKind::Rock, tyresX + 175 + 72 * (i - c - 15), 50};
}
}  // namespace

int WordLength(ObstacleKind kind, int level)
{
    // Integer division lengthens the word every second level: levels 4 and 5 both give 9, before
    // the cap.
    const int length = kind == ObstacleKind::Rock ? 4 : level / 2 + 7;
    return std::min(length, int(Obstacle::MaxWord));
}

int RivalStepFor(int kind, int level)
{
    const int step = level + 2;
    // At level 6 the rival is kind 5, so its step is 4 * 8 = 32 instead of 8.
    return kind == 5 || kind == 6 ? 4 * step : step;
}

RaceCourse BuildRaceCourse(int level, std::string_view characters, Random& random,
                           const std::array<int, 3>& pictureCounts, ObstaclePictures& pictures)
{
    pictures.rock = randomBelow(random, pictureCounts[0]);
    pictures.log = randomBelow(random, pictureCounts[1]);
    pictures.tyres = randomBelow(random, pictureCounts[2]);
    std::array<Placement, 17> places{};
    // These ranges keep each row within its own indices: a is 1..5, b 1..4 and c 1..2.
    placeRowA(places, 1 + randomBelow(random, 5));
    placeRowB(places, 1 + randomBelow(random, 4));
    placeRowC(places, 1 + randomBelow(random, 2));
    RaceCourse course;
    for (size_t i = 0; i < places.size(); ++i) {
        Obstacle& o = course.obstacles[i];
        o.kind = places[i].kind;
        o.x = places[i].x;
        o.y = places[i].y;
        o.word = randomWord(random, characters, WordLength(o.kind, level));
    }
    return course;
}

const char* RaceWinMessage(int level)
{
    // The texts come back untranslated, only marked for translation, so the caller has to look
    // them up in the "Racing" context.
    if (level < 4)
        return QT_TRANSLATE_NOOP("Racing", "Good! Keep going!");
    if (level <= 6)
        return QT_TRANSLATE_NOOP("Racing", "Very good! You have done a great job!");
    if (level <= 9)
        return QT_TRANSLATE_NOOP("Racing", "Excellent! Can you do better?!");
    return QT_TRANSLATE_NOOP("Racing", "Incredible! See how far can you go!");
}

Runner StartRunner() { return Runner{}; }

Rival StartRival(int level)
{
    Rival r;
    // Levels count from 1: level 8 gives kind 7, and level 9 starts again at 0.
    r.kind = (level - 1) % 8;
    r.y = r.kind == 7 ? 370 : 410;
    r.step = RivalStepFor(r.kind, level);
    return r;
}

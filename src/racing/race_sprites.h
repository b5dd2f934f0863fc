// The racing pictures: obstacles by kind, the runner's five frames, the rivals' two each.
#pragma once
#include "racing/race_course.h"
#include "typing/sprite.h"

#include <array>

struct PictureIds {
    int image, mask;
};

// kind     pictures (image / mask)
constexpr std::array<PictureIds, 5> RockPictures{{{162, 163}, {238, 239}, {248, 249}, {244, 245}, {240, 241}}};
constexpr std::array<PictureIds, 3> LogPictures{{{174, 175}, {246, 247}, {242, 243}}};
constexpr std::array<PictureIds, 2> TyresPictures{{{168, 169}, {236, 237}}};
// Where an obstacle's word sits below its picture's top, by kind.
constexpr std::array<int, 3> WordOffsets{56, 69, 66};

// frame:                                   0           1           2           3           4 (knocked over)
constexpr std::array<PictureIds, 5> RunnerPictures{{{124, 128}, {125, 129}, {126, 130}, {127, 131}, {134, 132}}};

// kind (level):                            frame 0     frame 1
constexpr std::array<std::array<PictureIds, 2>, 8> RivalPictures{{
    {{{170, 172}, {171, 173}}},  // 0 (1, 9, ...)
    {{{207, 210}, {208, 209}}},  // 1 (2, 10, ...)
    {{{120, 122}, {121, 123}}},  // 2
    {{{219, 220}, {221, 222}}},  // 3
    {{{133, 136}, {135, 137}}},  // 4
    {{{223, 225}, {224, 226}}},  // 5, hops
    {{{227, 228}, {229, 230}}},  // 6, hops
    {{{211, 213}, {212, 214}}},  // 7, flies
}};

struct RaceSprites {
    std::array<Sprite, 3> obstacles;  // by kind, the pictures of the current course
    std::array<Sprite, 5> runner;
    std::array<std::array<Sprite, 2>, 8> rivals;

    static constexpr std::array<int, 3> PictureCounts{int(RockPictures.size()), int(LogPictures.size()),
                                                      int(TyresPictures.size())};
    void load();  // runner and rivals, on the first call only
    bool loaded() const { return m_loaded; }
    void chooseObstacles(const ObstaclePictures& chosen);
    Sprite& obstacle(ObstacleKind kind) { return obstacles[size_t(kind)]; }
    Sprite& rival(const Rival& r) { return rivals[size_t(r.kind)][size_t(r.frame)]; }

private:
    bool m_loaded = false;
};

// The racing pictures: obstacles by kind, the runner's five frames, the rivals' two each.
#include "racing/race_sprites.h"

// Loads the race's pictures into sprites: runner and rivals once, guarded by a flag, and the three
// obstacle sprites again for each course chosen.
void RaceSprites::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    for (size_t f = 0; f < runner.size(); ++f)
        runner[f].load(RunnerPictures[f].image, RunnerPictures[f].mask, false);
    for (size_t k = 0; k < rivals.size(); ++k)
        for (size_t f = 0; f < 2; ++f)
            rivals[k][f].load(RivalPictures[k][f].image, RivalPictures[k][f].mask, false);
}

void RaceSprites::chooseObstacles(const ObstaclePictures& chosen)
{
    // The indices must lie within their kind's list. Each slot gets a fresh Sprite before loading,
    // so nothing of the last course's picture stays.
    const PictureIds rock = RockPictures[size_t(chosen.rock)];
    const PictureIds log = LogPictures[size_t(chosen.log)];
    const PictureIds tyres = TyresPictures[size_t(chosen.tyres)];
    obstacles[0] = Sprite{};
    obstacles[0].load(rock.image, rock.mask, false);
    obstacles[1] = Sprite{};
    obstacles[1].load(log.image, log.mask, false);
    obstacles[2] = Sprite{};
    obstacles[2].load(tyres.image, tyres.mask, false);
}

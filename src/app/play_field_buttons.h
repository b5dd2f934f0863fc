// The three picture buttons of the play field and where a click hits them.
#pragma once
#include <array>
#include <optional>

enum class PlayFieldButton { Play, Stop, Pause };

struct ButtonArea {
    PlayFieldButton button;
    int left, right, top, bottom;  // inclusive, in client pixels
};

// clang-format off
inline constexpr std::array<ButtonArea, 3> PlayFieldButtonAreas{{
    // button                   x from  to   y from  to
    {PlayFieldButton::Play,        9,   59,    304, 326},
    {PlayFieldButton::Stop,        9,   59,    338, 359},
    {PlayFieldButton::Pause,       9,   59,    370, 391},  // PAUSE / RESUME
}};
// clang-format on

constexpr std::optional<PlayFieldButton> ButtonAt(int x, int y)
{
    for (const ButtonArea& a : PlayFieldButtonAreas)
        if (x >= a.left && x <= a.right && y >= a.top && y <= a.bottom)
            return a.button;
    return std::nullopt;
}
static_assert(ButtonAt(9, 304) == PlayFieldButton::Play && !ButtonAt(60, 310) && !ButtonAt(30, 330));

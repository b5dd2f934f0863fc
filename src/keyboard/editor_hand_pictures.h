// Where the finger tips lie on the key-map editor's two 80 x 80 hand pictures
// (bitmaps 151 and 158), so that the finger buttons can sit on them.
#pragma once
#include "keyboard/keyboard_layout_map.h"

#include <array>

struct HandTip {
    uint8_t finger;  // finger number of the layout map
    int x;           // centre of the finger nail in the picture
    int y;
};

namespace EditorHands {
constexpr int LeftHandBitmap = 151, RightHandBitmap = 158;
constexpr int PictureSize = 80;

// finger, x, y: the left hand seen from above, little finger at the left
constexpr std::array<HandTip, 4> LeftTips{{
    {Finger::LeftIndex, 56, 14},
    {Finger::LeftMiddle, 41, 10},
    {Finger::LeftRing, 27, 14},
    {Finger::LeftLittle, 14, 28},
}};
// the right hand is the left one mirrored
constexpr std::array<HandTip, 4> RightTips{{
    {Finger::RightIndex, 24, 14},
    {Finger::RightMiddle, 39, 10},
    {Finger::RightRing, 53, 14},
    {Finger::RightLittle, 66, 28},
}};
// the thumbs' nails, near the pictures' inner edges; the thumb button sits between the hands
constexpr HandTip LeftThumb{Finger::Thumb, 71, 47}, RightThumb{Finger::Thumb, 9, 47};

constexpr bool Mirrored()
{
    for (size_t i = 0; i < LeftTips.size(); ++i)
        if (RightTips[i].x + LeftTips[i].x != PictureSize || RightTips[i].y != LeftTips[i].y)
            return false;
    return RightThumb.x + LeftThumb.x == PictureSize;
}
static_assert(Mirrored(), "the right hand mirrors the left one");
}  // namespace EditorHands

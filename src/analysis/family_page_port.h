// The family page's window as the game sees it: the page drawn at its size,
// and its Print and Save Picture buttons.
#pragma once
#include "platform/canvas.h"

#include <functional>

struct FamilyPageActions {
    Size size;                                              // the whole page, in pixels
    std::function<void(Canvas& dc)> draw;                   // the page onto a white canvas of that size
    std::function<void()> print;                            // "Print...": the print dialog, then the sheets
    std::function<void(const Canvas& pixels)> savePicture;  // "Save Picture...": the pixels as shown
};

class FamilyPagePort {
public:
    virtual ~FamilyPagePort() = default;
    // Modal; returns when the learner closes it.
    virtual void show(const FamilyPageActions& actions) = 0;
};

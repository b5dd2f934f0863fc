// Who is practising, shown on the typing screen where the picture has room:
// the strip of sky above "Razire Vadid", right of the mascot's panel.
#pragma once
#include "platform/canvas.h"

#include <string>

inline constexpr Rect LearnerNameArea{400, 1, 636, 17};

// "Learner: NAME" right-aligned in the area, cut with "..." when too wide.
void DrawLearnerName(Canvas& dc, const std::string& name, const FontSpec& font);

// Message-box icons of our own drawing. The style's standard icons cost an
// icon-theme search and loading image-format plugins on the first box, which
// is often the first window a learner sees.
#pragma once
#include "platform/prompts.h"

#include <QPixmap>

// An empty pixmap for PromptIcon::None.
QPixmap PromptIconPixmap(PromptIcon icon, qreal devicePixelRatio);

// The high-score dialogs as the game sees them: the table (with or without the
// name field) and the question before a reset.
#pragma once
#include "scores/high_score_painting.h"

#include <optional>
#include <string>

enum class HighScoreForm { Entry, List };

class HighScoreDialog {
public:
    virtual ~HighScoreDialog() = default;
    // "Done": the name typed (Windows-1252, at most 12 characters; empty in the
    // list form); none when cancelled.
    virtual std::optional<std::string> show(const HighScoreTable& table, const HighScoreFonts& fonts,
                                            HighScoreForm form) = 0;
};

class ResetHighScoresDialog {
public:
    virtual ~ResetHighScoresDialog() = default;
    virtual bool confirmReset() = 0;  // "Reset"
};

// Pim's practice as the game keeps it while it runs and until the next New:
// the weak keys it drills, and the learner's own key set to give back.
#pragma once
#include "analysis/weak_keys.h"
#include "app/typing_options.h"

#include <string>
#include <vector>

struct PimsPractice {
    WeakKeySet set;
    KeySetSource ownSource = KeySetSource::Predefined;
    std::string ownPool;
};

// The practice's keys as announced: each with its rate and how often it is drawn.
std::vector<std::string> PracticeKeyLines(const WeakKeySet& set);

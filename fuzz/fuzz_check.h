// A promise the code under fuzzing must keep: a broken one ends the run as a
// crash, so libFuzzer keeps the input.
#pragma once
#include <cstdlib>

inline void check(bool promise)
{
    if (!promise)
        std::abort();
}

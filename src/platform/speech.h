// Speech for learners without a screen reader: a short text said aloud, the
// one before cut off. Saying nothing is always a valid implementation.
#pragma once
#include <string>

class Speech {
public:
    virtual ~Speech() = default;
    virtual void say(const std::string& utf8) = 0;
};

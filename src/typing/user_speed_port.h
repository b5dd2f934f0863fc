// "User Defined Speed" as the game sees it: the chosen interval between two keys.
#pragma once
#include <optional>

class UserSpeedPort {
public:
    virtual ~UserSpeedPort() = default;
    // The interval in milliseconds; none on Cancel.
    virtual std::optional<int> ask() = 0;
};

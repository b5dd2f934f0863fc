// Face names chosen in the font dialog as the settings record keeps them: in
// Windows-1252, at most 31 bytes; anything else is refused with a message.
#pragma once
#include <string>
#include <variant>

struct FaceRefusal {
    std::string message;
};

// The face's bytes for its settings slot, or why it cannot be kept.
std::variant<std::string, FaceRefusal> StoredFaceName(const std::string& utf8Face);

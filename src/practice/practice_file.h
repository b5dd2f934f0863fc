// Reading a practice text file: size and type checks, UTF-8 or Windows-1252, and
// the bytes that cannot be typed.
#pragma once
#include <string>
#include <string_view>

struct PracticeFileText {
    std::string text;   // Windows-1252, at most UsedBytes
    std::string error;  // a message for the learner; empty when the text can be used

    bool ok() const { return error.empty(); }
};

namespace PracticeFileLimits {
constexpr size_t UsedBytes = 12000;           // of converted text
constexpr size_t MaxFileSize = 16u << 20;     // larger files are refused outright
constexpr size_t ReadBytes = 3 + 3 * UsedBytes;  // a mark, then 3 UTF-8 bytes a character at most
}  // namespace PracticeFileLimits

// The text of `raw`, the first bytes of a file; `cut` says the file goes on
// beyond them. `name` is how messages call the file (Windows-1252).
PracticeFileText DecodePracticeText(std::string_view raw, bool cut, const std::string& name);

class Files;

// Reads through the file module (a FIFO or device never hangs the game; only
// regular files are accepted) and decodes what it reads.
PracticeFileText ReadPracticeFile(Files& files, const std::string& path);

// The persisted options and the high-score table, as held in memory. The file
// form (PIMWICK.REC, 1236 bytes) is read and written field by field by settings_file.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace OptionFlag {
constexpr uint16_t CustomBackgroundDefault = 1 << 0;
constexpr uint16_t CustomTags = 1 << 1;
constexpr uint16_t PictureFontDefault = 1 << 2;
constexpr uint16_t KeyMapDefault = 1 << 3;
constexpr uint16_t SpeakKeys = 1 << 4;  // the presented key said aloud
}  // namespace OptionFlag

struct HighScoreRow {
    int32_t score = 0;
    std::array<char, 20> name{};
    int16_t wordsPerMinute = 0;
    int16_t level = 0;
    int16_t accuracy = 0;
    int16_t keySetSource = 0;
    int16_t difficulty = 0;
    std::array<char, 12> date{};
};

// Every field keeps its bytes exactly, reserved ones included, so that a record
// read and written back is unchanged.
struct SettingsRecord {
    static constexpr int FileSize = 1236;

    std::array<char, 40> signature{};
    int16_t reserved40 = 0;
    std::array<uint8_t, 12> reserved42{};
    uint16_t flags = 0;
    std::array<uint8_t, 112> reserved56{};
    std::array<HighScoreRow, 10> highScores{};
    std::array<uint8_t, 18> reserved408{};
    int16_t volume = 0;
    int16_t keyInterval = 0;
    int16_t reserved530 = 0;
    int16_t selectedLevel = 0;
    int16_t difficulty = 0;
    std::array<int16_t, 2> reserved656{};
    int32_t showHand = 0;
    std::array<char, 128> defaultMapPath{};
    std::array<char, 128> defaultPictureFontPath{};
    std::array<char, 156> defaultBackgroundPath{};
    std::array<char, 60> typingFontFace{};
    std::array<char, 60> tagFontFace{};
    std::array<char, 32> racingFontFace{};
    uint32_t tagColour = 0;
    uint32_t tagTextColour = 0;

    bool hasFlag(uint16_t f) const { return (flags & f) != 0; }
    void setFlag(uint16_t f, bool on) { flags = on ? (flags | f) : (flags & ~f); }
};

// Fixed NUL-terminated string slots.
template <size_t N>
std::string SlotString(const std::array<char, N>& slot)
{
    size_t n = 0;
    while (n < N && slot[n] != '\0')
        ++n;
    return std::string(slot.data(), n);
}

// Stores text truncated to leave room for the NUL; bytes after it become zero.
template <size_t N>
void SetSlotString(std::array<char, N>& slot, const std::string& text)
{
    slot.fill('\0');
    for (size_t i = 0; i + 1 < N && i < text.size(); ++i)
        slot[i] = text[i];
}

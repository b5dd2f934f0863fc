// One 140-byte record of a history file: one typing-class game.
#pragma once
#include "records/byte_io.h"

#include <array>
#include <string>

struct HistoryRecord {
    static constexpr size_t Size = 140;
    uint8_t written = 0;               // 0: a slot never written
    std::array<char, 11> date{};       // "mm/dd/yyyy"
    std::array<char, 10> time{};       // "hh:mm am"
    int32_t wpm = 0;
    uint32_t targets = 0;
    uint32_t correct = 0;
    int32_t accuracy = 0;
    std::array<char, 96> practicedKeys{};
    std::array<char, 5> topErrors{};

    std::string dateText() const;
    std::string timeText() const;
    std::string practicedKeysText() const;
    std::string topErrorsText() const;
    void setDate(const std::string& text);
    void setTime(const std::string& text);
    void setPracticedKeys(const std::string& text);  // cut to 95
    void setTopErrors(const std::string& text);      // cut to 4

    static HistoryRecord read(const ByteReader& in, size_t offset);
    void write(ByteWriter& out, size_t offset) const;
};

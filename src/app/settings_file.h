// The file form of the settings record: 1236 little-endian bytes, each field
// at the fixed offset of the layout table below.
#pragma once
#include "app/settings_record.h"
#include "records/byte_io.h"

#include <array>
#include <cstddef>

enum class SettingsField {
    Signature, Reserved40, Reserved42, Flags, Reserved56,
    Scores, Names, Reserved408, WordsPerMinute, Levels, Accuracies, KeySetSources, Difficulties,
    Volume, KeyInterval, Reserved530, SelectedLevel, Difficulty, Dates, Reserved656, ShowHand,
    DefaultMapPath, DefaultPictureFontPath, DefaultBackgroundPath,
    TypingFontFace, TagFontFace, RacingFontFace, TagColour, TagTextColour,
    Count
};

struct SettingsFieldSpec {
    SettingsField field;
    size_t offset;
    size_t size;
};

// clang-format off
inline constexpr std::array<SettingsFieldSpec, size_t(SettingsField::Count)> SettingsLayout{{
    // field                                  offset  size
    {SettingsField::Signature,                   0,    40},  // char[40]
    {SettingsField::Reserved40,                 40,     2},  // int16
    {SettingsField::Reserved42,                 42,    12},
    {SettingsField::Flags,                      54,     2},  // uint16
    {SettingsField::Reserved56,                 56,   112},
    {SettingsField::Scores,                    168,    40},  // int32[10]
    {SettingsField::Names,                     208,   200},  // char[10][20]
    {SettingsField::Reserved408,               408,    18},
    {SettingsField::WordsPerMinute,            426,    20},  // int16[10]
    {SettingsField::Levels,                    446,    20},  // int16[10]
    {SettingsField::Accuracies,                466,    20},  // int16[10]
    {SettingsField::KeySetSources,             486,    20},  // int16[10]
    {SettingsField::Difficulties,              506,    20},  // int16[10]
    {SettingsField::Volume,                    526,     2},  // int16
    {SettingsField::KeyInterval,               528,     2},  // int16
    {SettingsField::Reserved530,               530,     2},  // int16
    {SettingsField::SelectedLevel,             532,     2},  // int16
    {SettingsField::Difficulty,                534,     2},  // int16
    {SettingsField::Dates,                     536,   120},  // char[10][12]
    {SettingsField::Reserved656,               656,     4},  // int16[2]
    {SettingsField::ShowHand,                  660,     4},  // int32
    {SettingsField::DefaultMapPath,            664,   128},
    {SettingsField::DefaultPictureFontPath,    792,   128},
    {SettingsField::DefaultBackgroundPath,     920,   156},
    {SettingsField::TypingFontFace,           1076,    60},
    {SettingsField::TagFontFace,              1136,    60},
    {SettingsField::RacingFontFace,           1196,    32},
    {SettingsField::TagColour,                1228,     4},  // 0x00BBGGRR
    {SettingsField::TagTextColour,            1232,     4},  // 0x00BBGGRR
}};
// clang-format on

constexpr size_t SettingsOffset(SettingsField f) { return SettingsLayout[size_t(f)].offset; }

// Every byte belongs to exactly one field, in order, and the rows are in enum order.
constexpr bool SettingsLayoutIsContiguous()
{
    size_t next = 0;
    for (size_t i = 0; i < SettingsLayout.size(); ++i) {
        if (size_t(SettingsLayout[i].field) != i || SettingsLayout[i].offset != next)
            return false;
        next += SettingsLayout[i].size;
    }
    return next == size_t(SettingsRecord::FileSize);
}
static_assert(SettingsLayoutIsContiguous());

inline constexpr char SettingsSignature[] = "Pimwick's Razire Vadid For Windows";
inline constexpr char SettingsFileName[] = "PIMWICK.REC";

// Bytes beyond the data read are zero, as a short file leaves them.
SettingsRecord ParseSettings(const Bytes& data);
Bytes SerializeSettings(const SettingsRecord& record);
bool HasSettingsSignature(const SettingsRecord& record);
// Fills the default values; fields without a default keep their content.
void ApplyDefaultSettings(SettingsRecord& record);

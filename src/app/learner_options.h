// A learner's own options: a file beside their history ("zoe.usr" -> "zoe.opt")
// in the settings record's layout, followed by the key set they practise.
#pragma once
#include "app/settings_record.h"
#include "app/typing_options.h"
#include "records/byte_io.h"

#include <optional>
#include <string>

struct LearnerOptions {
    SettingsRecord record;  // only its option fields belong to the learner
    KeySetSource keySetSource = KeySetSource::Predefined;
    std::string userKeySet;  // the user-defined set, at most 255 characters

    bool operator==(const LearnerOptions& other) const;
};

// After the settings record's 1236 bytes: the key-set source, then the set.
namespace LearnerOptionsLayout {
constexpr size_t KeySetSourceOffset = SettingsRecord::FileSize;  // int16: 1 predefined, 2 user-defined
constexpr size_t UserKeySetOffset = KeySetSourceOffset + 2;      // char[256], NUL-terminated
constexpr size_t UserKeySetSize = 256;
constexpr size_t FileSize = UserKeySetOffset + UserKeySetSize;
static_assert(FileSize == 1494);
}  // namespace LearnerOptionsLayout

// The options file of a learner whose history file is a plain record-file
// name; empty for any other name, which keeps no options file.
std::string LearnerOptionsFileName(const std::string& historyFileName);

Bytes SerializeLearnerOptions(const LearnerOptions& options);
// None when damaged: shorter than the layout or without the settings' signature.
std::optional<LearnerOptions> ParseLearnerOptions(const Bytes& data);

// What a new learner starts from: the settings defaults, every option off.
LearnerOptions DefaultLearnerOptions();

// The learner's options taken from, or put into, the options in force. Only
// the option fields move (the flag bits the game uses, volume, speed, level,
// difficulty, hand, the default map, picture font and background, the font
// faces and the tag colours); the signature, the reserved bytes and the
// high-score table of the record they go into stay as they are.
void CopyOptionFields(const SettingsRecord& from, SettingsRecord& to);
bool SameOptionFields(const SettingsRecord& a, const SettingsRecord& b);

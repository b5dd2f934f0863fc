// A learner's options file: the settings record's layout and the key set after it.
#include "app/learner_options.h"

#include "app/settings_file.h"
#include "records/plain_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {
using F = SettingsField;
// clang-format off
constexpr std::array OptionFields{
    F::Volume, F::KeyInterval, F::SelectedLevel, F::Difficulty, F::ShowHand,
    F::DefaultMapPath, F::DefaultPictureFontPath, F::DefaultBackgroundPath,
    F::TypingFontFace, F::TagFontFace, F::RacingFontFace, F::TagColour, F::TagTextColour,
};
// clang-format on
// Bits 0-3 of the option flags; the reserved ones stay with their record.
constexpr uint16_t OptionFlagBits = OptionFlag::CustomBackgroundDefault | OptionFlag::CustomTags |
                                    OptionFlag::PictureFontDefault | OptionFlag::KeyMapDefault;

// The size is compared first, as a longer tail would put the start of the comparison before the
// text. The casts keep characters above 127 from reaching tolower as negative numbers.
bool EndsWithIgnoringCase(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), text.end() - std::ptrdiff_t(tail.size()),
                      [](char a, char b) { return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b)); });
}
}  // namespace

// Two sets of options are equal when they would write the same file, so key set characters beyond
// the file's room make no difference.
bool LearnerOptions::operator==(const LearnerOptions& other) const
{
    return SerializeLearnerOptions(*this) == SerializeLearnerOptions(other);
}

// An empty result means there is no name for an options file. Cutting four characters relies on
// RecordFileExtension being four long, dot included.
std::string LearnerOptionsFileName(const std::string& historyFileName)
{
    if (!IsPlainRecordFileName(historyFileName) || !EndsWithIgnoringCase(historyFileName, RecordFileExtension))
        return {};
    return historyFileName.substr(0, historyFileName.size() - 4) + ".opt";
}

Bytes SerializeLearnerOptions(const LearnerOptions& options)
{
    using namespace LearnerOptionsLayout;
    Bytes settings = SerializeSettings(options.record);
    // The added zeros also end the key set, which is written without a terminator of its own.
    settings.resize(FileSize, 0);
    ByteWriter w(std::move(settings));
    const bool user = options.keySetSource == KeySetSource::UserDefined;
    w.i16(KeySetSourceOffset, int16_t(user ? 2 : 1));
    // One byte of the key set's room is kept back, so a set that is too long is cut and still ends
    // in a zero.
    const size_t n = std::min(options.userKeySet.size(), UserKeySetSize - 1);
    for (size_t i = 0; i < n; ++i)
        w.u8(UserKeySetOffset + i, uint8_t(options.userKeySet[i]));
    return w.take();
}

// Data that is too short or lacks the settings signature gives nullopt; bytes beyond FileSize are
// ignored.
std::optional<LearnerOptions> ParseLearnerOptions(const Bytes& data)
{
    using namespace LearnerOptionsLayout;
    if (data.size() < FileSize)
        return std::nullopt;
    LearnerOptions options;
    options.record = ParseSettings(data);
    if (!HasSettingsSignature(options.record))
        return std::nullopt;
    ByteReader r(data);
    // Stops at the first zero, or one byte short of the room when there is none.
    for (size_t i = 0; i + 1 < UserKeySetSize && r.u8(UserKeySetOffset + i) != 0; ++i)
        options.userKeySet.push_back(char(r.u8(UserKeySetOffset + i)));
    // A user-defined source without a set to practise is the predefined levels.
    if (r.i16(KeySetSourceOffset) == 2 && !options.userKeySet.empty())
        options.keySetSource = KeySetSource::UserDefined;
    return options;
}

LearnerOptions DefaultLearnerOptions()
{
    LearnerOptions options;
    ApplyDefaultSettings(options.record);
    return options;
}

// Works on the serialized bytes, so a field is copied by its offset and size in SettingsLayout,
// and the fields not in OptionFields keep the values of the target.
void CopyOptionFields(const SettingsRecord& from, SettingsRecord& to)
{
    const Bytes source = SerializeSettings(from);
    ByteWriter w(SerializeSettings(to));
    for (F field : OptionFields) {
        const SettingsFieldSpec& place = SettingsLayout[size_t(field)];
        for (size_t i = place.offset; i < place.offset + place.size; ++i)
            w.u8(i, source[i]);
    }
    SettingsRecord result = ParseSettings(w.data());
    // Flags are merged by bit, not copied whole: with 0x0015 in the target and 0x0008 in the
    // source, bit 4 stays and the low four are replaced, giving 0x0018.
    result.flags = uint16_t((to.flags & ~OptionFlagBits) | (from.flags & OptionFlagBits));
    to = result;
}

// Lays the option fields of a over a copy of b; if the copy still equals b, they agree.
// Differences in other fields don't count, as both sides have them from b.
bool SameOptionFields(const SettingsRecord& a, const SettingsRecord& b)
{
    SettingsRecord copy = b;
    CopyOptionFields(a, copy);
    return SerializeSettings(copy) == SerializeSettings(b);
}

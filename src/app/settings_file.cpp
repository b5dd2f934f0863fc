// Reading and writing the settings record field by field at its layout's offsets.
#include "app/settings_file.h"

#include "platform/geometry.h"


namespace {
using F = SettingsField;
// Converts the settings record to and from its file bytes. walkFields names each field with its
// offset from SettingsLayout, and the adapter passed in decides the direction: ParseSettings hands
// it a FieldReader, SerializeSettings a FieldWriter. A field added to the walk is therefore both
// read and written. The signature test and the defaults work on the record alone and are separate
// steps for the caller.
constexpr size_t at(F f) { return SettingsOffset(f); }

// Reading and writing walk the same list of fields: each is named once.
struct FieldReader {
    const ByteReader& r;
    void i16(size_t offset, int16_t& v) const { v = r.i16(offset); }
    void u16(size_t offset, uint16_t& v) const { v = r.u16(offset); }
    void i32(size_t offset, int32_t& v) const { v = r.i32(offset); }
    void u32(size_t offset, uint32_t& v) const { v = r.u32(offset); }
    template <class Byte, size_t N>
    void bytes(size_t offset, std::array<Byte, N>& v) const { r.bytes(offset, v); }
};

// Mirrors FieldReader name for name, since walkFields is compiled against both; a new field type
// needs a member in each. Values come in by value or const reference, which lets the record be
// const.
struct FieldWriter {
    ByteWriter& w;
    void i16(size_t offset, int16_t v) const { w.i16(offset, v); }
    void u16(size_t offset, uint16_t v) const { w.u16(offset, v); }
    void i32(size_t offset, int32_t v) const { w.i32(offset, v); }
    void u32(size_t offset, uint32_t v) const { w.u32(offset, v); }
    template <class Byte, size_t N>
    void bytes(size_t offset, const std::array<Byte, N>& v) const { w.bytes(offset, v); }
};

// Record is SettingsRecord when reading, const SettingsRecord when writing.
template <class Fields, class Record>
void walkFields(const Fields& io, Record& rec)
{
    io.bytes(at(F::Signature), rec.signature);
    // Reserved fields are carried too, so that reading a record and writing it back keeps their
    // contents.
    io.i16(at(F::Reserved40), rec.reserved40);
    io.bytes(at(F::Reserved42), rec.reserved42);
    io.u16(at(F::Flags), rec.flags);
    io.bytes(at(F::Reserved56), rec.reserved56);
    // A row in memory is spread over eight parallel arrays in the file. Row 3 has its score at 168
    // + 12 = 180, its name at 208 + 60 = 268 and its date at 536 + 36 = 572. Each stride must
    // equal the element size in the layout.
    for (size_t i = 0; i < rec.highScores.size(); ++i) {
        auto& row = rec.highScores[i];
        io.i32(at(F::Scores) + 4 * i, row.score);
        io.bytes(at(F::Names) + 20 * i, row.name);
        io.i16(at(F::WordsPerMinute) + 2 * i, row.wordsPerMinute);
        io.i16(at(F::Levels) + 2 * i, row.level);
        io.i16(at(F::Accuracies) + 2 * i, row.accuracy);
        io.i16(at(F::KeySetSources) + 2 * i, row.keySetSource);
        io.i16(at(F::Difficulties) + 2 * i, row.difficulty);
        io.bytes(at(F::Dates) + 12 * i, row.date);
    }
    io.bytes(at(F::Reserved408), rec.reserved408);
    io.i16(at(F::Volume), rec.volume);
    io.i16(at(F::KeyInterval), rec.keyInterval);
    io.i16(at(F::Reserved530), rec.reserved530);
    io.i16(at(F::SelectedLevel), rec.selectedLevel);
    io.i16(at(F::Difficulty), rec.difficulty);
    io.i16(at(F::Reserved656), rec.reserved656[0]);
    io.i16(at(F::Reserved656) + 2, rec.reserved656[1]);
    io.i32(at(F::ShowHand), rec.showHand);
    io.bytes(at(F::DefaultMapPath), rec.defaultMapPath);
    io.bytes(at(F::DefaultPictureFontPath), rec.defaultPictureFontPath);
    io.bytes(at(F::DefaultBackgroundPath), rec.defaultBackgroundPath);
    io.bytes(at(F::TypingFontFace), rec.typingFontFace);
    io.bytes(at(F::TagFontFace), rec.tagFontFace);
    io.bytes(at(F::RacingFontFace), rec.racingFontFace);
    io.u32(at(F::TagColour), rec.tagColour);
    io.u32(at(F::TagTextColour), rec.tagTextColour);
}
}  // namespace

SettingsRecord ParseSettings(const Bytes& data)
{
    ByteReader r(data);
    SettingsRecord rec;
    walkFields(FieldReader{r}, rec);
    return rec;
}

// The buffer has its full size from the start and fields go in by offset, so the walk may write
// the dates at 536 before the volume at 526.
Bytes SerializeSettings(const SettingsRecord& rec)
{
    ByteWriter w(static_cast<size_t>(SettingsRecord::FileSize));
    walkFields(FieldWriter{w}, rec);
    return w.take();
}

bool HasSettingsSignature(const SettingsRecord& rec)
{
    return SlotString(rec.signature) == SettingsSignature;
}

// Flags, file paths and font faces are not touched, so a caller wanting a blank record must start
// from one.
void ApplyDefaultSettings(SettingsRecord& rec)
{
    SetSlotString(rec.signature, SettingsSignature);
    rec.reserved40 = 2000;
    rec.keyInterval = 0;
    rec.reserved656 = {0, 0};
    rec.difficulty = 1;
    rec.selectedLevel = 1;
    rec.reserved530 = 1;
    rec.volume = 2;
    rec.showHand = 1;
    // Scores fall from 150 to 105, speeds from 50 to 32 and accuracies from 95 to 77, so the table
    // starts out sorted, best first.
    for (int i = 0; i < 10; ++i) {
        HighScoreRow& row = rec.highScores[size_t(i)];
        row.score = 150 - 5 * i;
        SetSlotString(row.name, "Pimwick");
        SetSlotString(row.date, "09/01/1996");
        row.wordsPerMinute = int16_t(50 - 2 * i);
        row.level = 3;
        row.accuracy = int16_t(95 - 2 * i);
        row.keySetSource = 1;
        row.difficulty = 1;
    }
    // Two zeros count as not set. If either colour is nonzero, both stay as they are, so a chosen
    // black survives beside another colour.
    if (rec.tagColour == 0 && rec.tagTextColour == 0) {
        rec.tagColour = Colour{192, 192, 192}.toColourRef();
        rec.tagTextColour = Colour{0, 0, 255}.toColourRef();
    }
}

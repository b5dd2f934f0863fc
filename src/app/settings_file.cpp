// Reading and writing the settings record field by field at its layout's offsets.
#include "app/settings_file.h"

#include "platform/geometry.h"


namespace {
using F = SettingsField;
constexpr size_t at(F f) { return SettingsOffset(f); }

void readRows(const ByteReader& r, SettingsRecord& rec)
{
    for (size_t i = 0; i < rec.highScores.size(); ++i) {
        HighScoreRow& row = rec.highScores[i];
        row.score = r.i32(at(F::Scores) + 4 * i);
        r.bytes(at(F::Names) + 20 * i, row.name);
        row.wordsPerMinute = r.i16(at(F::WordsPerMinute) + 2 * i);
        row.level = r.i16(at(F::Levels) + 2 * i);
        row.accuracy = r.i16(at(F::Accuracies) + 2 * i);
        row.keySetSource = r.i16(at(F::KeySetSources) + 2 * i);
        row.difficulty = r.i16(at(F::Difficulties) + 2 * i);
        r.bytes(at(F::Dates) + 12 * i, row.date);
    }
}

void writeRows(ByteWriter& w, const SettingsRecord& rec)
{
    for (size_t i = 0; i < rec.highScores.size(); ++i) {
        const HighScoreRow& row = rec.highScores[i];
        w.i32(at(F::Scores) + 4 * i, row.score);
        w.bytes(at(F::Names) + 20 * i, row.name);
        w.i16(at(F::WordsPerMinute) + 2 * i, row.wordsPerMinute);
        w.i16(at(F::Levels) + 2 * i, row.level);
        w.i16(at(F::Accuracies) + 2 * i, row.accuracy);
        w.i16(at(F::KeySetSources) + 2 * i, row.keySetSource);
        w.i16(at(F::Difficulties) + 2 * i, row.difficulty);
        w.bytes(at(F::Dates) + 12 * i, row.date);
    }
}
}  // namespace

SettingsRecord ParseSettings(const Bytes& data)
{
    ByteReader r(data);
    SettingsRecord rec;
    r.bytes(at(F::Signature), rec.signature);
    rec.reserved40 = r.i16(at(F::Reserved40));
    r.bytes(at(F::Reserved42), rec.reserved42);
    rec.flags = r.u16(at(F::Flags));
    r.bytes(at(F::Reserved56), rec.reserved56);
    readRows(r, rec);
    r.bytes(at(F::Reserved408), rec.reserved408);
    rec.volume = r.i16(at(F::Volume));
    rec.keyInterval = r.i16(at(F::KeyInterval));
    rec.reserved530 = r.i16(at(F::Reserved530));
    rec.selectedLevel = r.i16(at(F::SelectedLevel));
    rec.difficulty = r.i16(at(F::Difficulty));
    rec.reserved656[0] = r.i16(at(F::Reserved656));
    rec.reserved656[1] = r.i16(at(F::Reserved656) + 2);
    rec.showHand = r.i32(at(F::ShowHand));
    r.bytes(at(F::DefaultMapPath), rec.defaultMapPath);
    r.bytes(at(F::DefaultPictureFontPath), rec.defaultPictureFontPath);
    r.bytes(at(F::DefaultBackgroundPath), rec.defaultBackgroundPath);
    r.bytes(at(F::TypingFontFace), rec.typingFontFace);
    r.bytes(at(F::TagFontFace), rec.tagFontFace);
    r.bytes(at(F::RacingFontFace), rec.racingFontFace);
    rec.tagColour = r.u32(at(F::TagColour));
    rec.tagTextColour = r.u32(at(F::TagTextColour));
    return rec;
}

Bytes SerializeSettings(const SettingsRecord& rec)
{
    ByteWriter w(static_cast<size_t>(SettingsRecord::FileSize));
    w.bytes(at(F::Signature), rec.signature);
    w.i16(at(F::Reserved40), rec.reserved40);
    w.bytes(at(F::Reserved42), rec.reserved42);
    w.u16(at(F::Flags), rec.flags);
    w.bytes(at(F::Reserved56), rec.reserved56);
    writeRows(w, rec);
    w.bytes(at(F::Reserved408), rec.reserved408);
    w.i16(at(F::Volume), rec.volume);
    w.i16(at(F::KeyInterval), rec.keyInterval);
    w.i16(at(F::Reserved530), rec.reserved530);
    w.i16(at(F::SelectedLevel), rec.selectedLevel);
    w.i16(at(F::Difficulty), rec.difficulty);
    w.i16(at(F::Reserved656), rec.reserved656[0]);
    w.i16(at(F::Reserved656) + 2, rec.reserved656[1]);
    w.i32(at(F::ShowHand), rec.showHand);
    w.bytes(at(F::DefaultMapPath), rec.defaultMapPath);
    w.bytes(at(F::DefaultPictureFontPath), rec.defaultPictureFontPath);
    w.bytes(at(F::DefaultBackgroundPath), rec.defaultBackgroundPath);
    w.bytes(at(F::TypingFontFace), rec.typingFontFace);
    w.bytes(at(F::TagFontFace), rec.tagFontFace);
    w.bytes(at(F::RacingFontFace), rec.racingFontFace);
    w.u32(at(F::TagColour), rec.tagColour);
    w.u32(at(F::TagTextColour), rec.tagTextColour);
    return w.take();
}

bool HasSettingsSignature(const SettingsRecord& rec)
{
    return SlotString(rec.signature) == SettingsSignature;
}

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
    if (rec.tagColour == 0 && rec.tagTextColour == 0) {
        rec.tagColour = Colour{192, 192, 192}.toColourRef();
        rec.tagTextColour = Colour{0, 0, 255}.toColourRef();
    }
}

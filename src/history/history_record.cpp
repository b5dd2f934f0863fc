// One 140-byte history record, read and written field by field.
#include "history/history_record.h"

#include <algorithm>
#include <cstring>

namespace {
// clang-format off
// field           offset
constexpr size_t WrittenAt = 0,
                 DateAt = 1,
                 TimeAt = 12,
                 WpmAt = 22,
                 TargetsAt = 26,
                 CorrectAt = 30,
                 AccuracyAt = 34,
                 KeysAt = 38,
                 TopErrorsAt = 134,
                 ReservedAt = 139;
// clang-format on
static_assert(DateAt + 11 == TimeAt && TimeAt + 10 == WpmAt && KeysAt + 96 == TopErrorsAt);
// The text fields take 11, 10, 96 and 5 bytes, and 134 + 5 + 1 gives the 140 of a slot. A change
// of width moves all later offsets, and with them the layout of existing files. The four numbers
// between 22 and 38 are not covered by these checks.
static_assert(TopErrorsAt + 5 == ReservedAt && ReservedAt + 1 == HistoryRecord::Size);

// Stops at the first zero or after N - 1 characters, so bytes from a file without a terminating
// zero still give a bounded text: a field of 11 yields at most 10 characters.
template <size_t N>
std::string fieldText(const std::array<char, N>& field)
{
    size_t n = 0;
    while (n + 1 < N && field[n] != 0)
        ++n;
    return std::string(field.data(), n);
}

// Clearing the whole field first removes the rest of a longer earlier text and leaves the last
// byte zero. Text beyond N - 1 bytes is cut, so a field of 96 keeps 95.
template <size_t N>
void setField(std::array<char, N>& field, const std::string& text)
{
    field.fill(0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), N - 1));
}
}  // namespace

std::string HistoryRecord::dateText() const { return fieldText(date); }
std::string HistoryRecord::timeText() const { return fieldText(time); }
std::string HistoryRecord::practicedKeysText() const { return fieldText(practicedKeys); }
std::string HistoryRecord::topErrorsText() const { return fieldText(topErrors); }
void HistoryRecord::setDate(const std::string& t) { setField(date, t); }
void HistoryRecord::setTime(const std::string& t) { setField(time, t); }
void HistoryRecord::setPracticedKeys(const std::string& t) { setField(practicedKeys, t); }
void HistoryRecord::setTopErrors(const std::string& t) { setField(topErrors, t); }

// Takes the values as they stand, without checking them; o is the start of the slot within the
// file. The reserved byte is not read.
HistoryRecord HistoryRecord::read(const ByteReader& in, size_t o)
{
    HistoryRecord r;
    r.written = in.u8(o + WrittenAt);
    in.bytes(o + DateAt, r.date);
    in.bytes(o + TimeAt, r.time);
    r.wpm = in.i32(o + WpmAt);
    r.targets = in.u32(o + TargetsAt);
    r.correct = in.u32(o + CorrectAt);
    r.accuracy = in.i32(o + AccuracyAt);
    in.bytes(o + KeysAt, r.practicedKeys);
    in.bytes(o + TopErrorsAt, r.topErrors);
    return r;
}

// Fills all 140 bytes of the slot, including the reserved one, so nothing remains of the record
// that was there before the ring came round. The offsets must stay the same as in read.
void HistoryRecord::write(ByteWriter& out, size_t o) const
{
    out.u8(o + WrittenAt, written);
    out.bytes(o + DateAt, date);
    out.bytes(o + TimeAt, time);
    out.i32(o + WpmAt, wpm);
    out.u32(o + TargetsAt, targets);
    out.u32(o + CorrectAt, correct);
    out.i32(o + AccuracyAt, accuracy);
    out.bytes(o + KeysAt, practicedKeys);
    out.bytes(o + TopErrorsAt, topErrors);
    out.u8(o + ReservedAt, 0);
}

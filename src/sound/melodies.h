// The eight melodies, one note per correct key, chosen by level.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// A melody note is one character; its MIDI note number is the code plus 24
// ("&" is 62, "(" 64, "$" 60).
constexpr int MelodyNoteOffset = 24;
constexpr int MaxMelodyLength = 59;

// Melody m plays at the levels L with (L - 1) mod 8 = m.
//   m   notes
constexpr std::array<std::string_view, 8> Melodies{{
    /* 0 */ "&&*-//+-++(*+*((&",
    /* 1 */ "&&&(**(*+-22--**&&-+*(&",
    /* 2 */ "*(&(***(((*--*(&(***((*(&",
    /* 3 */ "&(*&&(*&*+-*+--/-+*&&!&&!&",
    /* 4 */ "-*--*-/-+*(*+*+-&&&&(*+--((+*(&",
    /* 5 */ "&&**(*(&**--+-+*///---+++*(*+-*&(*(&",
    /* 6 */ "&&--//-++**((&--++**(--++**(&&--//-++**((&",
    /* 7 */ "++-/+/-&++-/+*&++-/0/-+*&(*+++(*(&(*+&(&$#$&(*(&(*+(&+*-+++",
}};

static_assert(Melodies[0].size() == 17 && Melodies[1].size() == 23 && Melodies[2].size() == 25 &&
              Melodies[3].size() == 26 && Melodies[4].size() == 31 && Melodies[5].size() == 36 &&
              Melodies[6].size() == 42 && Melodies[7].size() == 59);

constexpr int MelodyIndexForLevel(int level) { return ((level - 1) % 8 + 8) % 8; }

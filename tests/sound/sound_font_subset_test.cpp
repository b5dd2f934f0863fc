// Cutting a SoundFont down to the presets played: what is kept, how it is
// renumbered, the file read back through the cut, and the files left whole.
#include "sound/sound_font_search.h"
#include "sound/sound_font_subset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

// Every allocation through new is counted while a crafted file is read, so a
// test sees what a claimed size would have cost without reserving it.
namespace {
struct AllocationCount {
    bool on = false;
    size_t largest = 0, total = 0;
};
AllocationCount allocations;
}  // namespace

void* operator new(size_t size)
{
    if (allocations.on) {
        allocations.largest = std::max(allocations.largest, size);
        allocations.total += size;
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// The library's temporary buffers come from the nothrow form: it must share the
// malloc behind the delete above, or a sanitizer sees new paired with free.
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {
using Bytes = std::vector<uint8_t>;

void add16(Bytes& b, size_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void add32(Bytes& b, size_t v) { add16(b, v & 0xFFFF), add16(b, v >> 16); }
void addName(Bytes& b, const char* name)
{
    char field[20] = {};
    std::strncpy(field, name, 19);
    b.insert(b.end(), field, field + 20);
}
void chunk(Bytes& out, const char* id, const Bytes& body)
{
    out.insert(out.end(), id, id + 4);
    add32(out, body.size());
    out.insert(out.end(), body.begin(), body.end());
}
uint16_t at16(const Bytes& b, size_t i) { return uint16_t(b[i] | b[i + 1] << 8); }

// Three presets over three instruments:
//   0 "Piano"  bank 0 prog 0: a global zone (pan), zones on instruments 2 and 1
//   1 "Organ"  bank 0 prog 1: instrument 0
//   2 "Drums"  bank 128 prog 0: instrument 1
// Instrument i has i + 1 zones, each with a key range and sample i, and one modulator.
struct Fixture {
    Bytes phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;

    Fixture()
    {
        struct Preset { const char* name; int program, bank; std::vector<std::vector<int>> zones; };  // instrument or -1
        const Preset presets[] = {{"Piano", 0, 0, {{-1}, {2}, {1}}}, {"Organ", 1, 0, {{0}}}, {"Drums", 0, 128, {{1}}}};
        size_t bags = 0, gens = 0, mods = 0;
        for (const Preset& p : presets) {
            addName(phdr, p.name), add16(phdr, p.program), add16(phdr, p.bank), add16(phdr, bags);
            add32(phdr, 0), add32(phdr, 0), add32(phdr, 0);
            for (const auto& zone : p.zones) {
                add16(pbag, gens), add16(pbag, mods), ++bags;
                if (zone[0] < 0) {
                    add16(pgen, 17), add16(pgen, 300), ++gens;  // pan
                    add16(pmod, 2), add16(pmod, 48), add16(pmod, 960), add16(pmod, 0), add16(pmod, 0), ++mods;
                } else {
                    add16(pgen, 43), add16(pgen, 0x7F00), add16(pgen, 41), add16(pgen, size_t(zone[0])), gens += 2;
                }
            }
        }
        addName(phdr, "EOP"), add16(phdr, 0), add16(phdr, 0), add16(phdr, bags), add32(phdr, 0), add32(phdr, 0), add32(phdr, 0);
        add16(pbag, gens), add16(pbag, mods);
        pmod.resize(pmod.size() + 10);
        pgen.resize(pgen.size() + 4);
        bags = gens = mods = 0;
        for (int i = 0; i < 3; ++i) {
            addName(inst, ("Inst" + std::to_string(i)).c_str()), add16(inst, bags);
            for (int z = 0; z <= i; ++z) {
                add16(ibag, gens), add16(ibag, mods), ++bags;
                add16(igen, 43), add16(igen, size_t(z * 20 | (z * 20 + 19) << 8)), add16(igen, 53), add16(igen, size_t(i));
                gens += 2;
                add16(imod, 0x0502), add16(imod, 48), add16(imod, size_t(100 * i + z)), add16(imod, 0), add16(imod, 0), ++mods;
            }
        }
        addName(inst, "EOI"), add16(inst, bags);
        add16(ibag, gens), add16(ibag, mods);
        imod.resize(imod.size() + 10);
        igen.resize(igen.size() + 4);
        for (int s = 0; s <= 3; ++s) {
            addName(shdr, s < 3 ? "Sample" : "EOS");
            for (int k = 0; k < 5; ++k)
                add32(shdr, size_t(s * 100 + k));
            shdr.insert(shdr.end(), {60, 0, 0, 0, 1, 0});
        }
    }
    Bytes body() const
    {
        Bytes b;
        chunk(b, "phdr", phdr), chunk(b, "pbag", pbag), chunk(b, "pmod", pmod), chunk(b, "pgen", pgen);
        chunk(b, "inst", inst), chunk(b, "ibag", ibag), chunk(b, "imod", imod), chunk(b, "igen", igen);
        chunk(b, "shdr", shdr);
        return b;
    }
    // A whole file: INFO, the samples, the preset data (last unless told otherwise).
    Bytes file(bool presetDataLast = true) const
    {
        Bytes info, samples, pdta, lists;
        info.insert(info.end(), {'I', 'N', 'F', 'O'});
        chunk(info, "ifil", {2, 0, 1, 0});
        samples.insert(samples.end(), {'s', 'd', 't', 'a'});
        Bytes smpl(600);
        for (size_t i = 0; i < smpl.size(); ++i)
            smpl[i] = uint8_t(i * 7);
        chunk(samples, "smpl", smpl);
        pdta.insert(pdta.end(), {'p', 'd', 't', 'a'});
        Bytes b = body();
        pdta.insert(pdta.end(), b.begin(), b.end());
        chunk(lists, "LIST", info);
        if (presetDataLast) {
            chunk(lists, "LIST", samples), chunk(lists, "LIST", pdta);
        } else {
            chunk(lists, "LIST", pdta), chunk(lists, "LIST", samples);
        }
        Bytes out{'R', 'I', 'F', 'F'};
        add32(out, lists.size() + 4);
        out.insert(out.end(), {'s', 'f', 'b', 'k'});
        out.insert(out.end(), lists.begin(), lists.end());
        return out;
    }
};

// The records of one sub-chunk of a cut-down body.
Bytes part(const Bytes& body, const char* id)
{
    for (size_t at = 0; at + 8 <= body.size();) {
        size_t size = at16(body, at + 4) | size_t(at16(body, at + 6)) << 16;
        if (std::memcmp(&body[at], id, 4) == 0)
            return Bytes(body.begin() + long(at + 8), body.begin() + long(at + 8 + size));
        at += 8 + size;
    }
    ADD_FAILURE() << "no " << id;
    return {};
}

std::string writeFile(const Bytes& bytes, const char* name)
{
    std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

constexpr PresetId Piano[] = {{0, 0}};
}  // namespace

TEST(SoundFontSubset, KeepsThePresetAskedForWithItsInstrumentsRenumbered)
{
    Fixture f;
    Bytes in = f.body();
    std::optional<Bytes> out = SubsetPresetData(in, Piano);
    ASSERT_TRUE(out);

    Bytes phdr = part(*out, "phdr");
    ASSERT_EQ(phdr.size(), 2 * 38u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(phdr.data())), "Piano");
    EXPECT_EQ(at16(phdr, 24), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&phdr[38])), "EOP");
    EXPECT_EQ(at16(phdr, 38 + 24), 3) << "the terminal header ends the three zones";

    // Its zones as they were, the instruments named by their new numbers (1 -> 0, 2 -> 1).
    EXPECT_EQ(part(*out, "pbag"), (Bytes{0, 0, 0, 0, 1, 0, 1, 0, 3, 0, 1, 0, 5, 0, 1, 0}));
    Bytes pgen = part(*out, "pgen");
    ASSERT_EQ(pgen.size(), 6 * 4u);
    EXPECT_EQ(at16(pgen, 0), 17);
    EXPECT_EQ(at16(pgen, 8), 41);
    EXPECT_EQ(at16(pgen, 10), 1) << "instrument 2";
    EXPECT_EQ(at16(pgen, 16), 41);
    EXPECT_EQ(at16(pgen, 18), 0) << "instrument 1";
    Bytes pmod(f.pmod.begin(), f.pmod.begin() + 10);  // the global zone's, then the terminal record
    pmod.resize(20);
    EXPECT_EQ(part(*out, "pmod"), pmod);

    // Instruments 1 and 2, in their order, with all their zones, modulators and sample numbers.
    Bytes inst = part(*out, "inst");
    ASSERT_EQ(inst.size(), 3 * 22u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(inst.data())), "Inst1");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&inst[22])), "Inst2");
    EXPECT_EQ(at16(inst, 20), 0);
    EXPECT_EQ(at16(inst, 22 + 20), 2);
    EXPECT_EQ(at16(inst, 44 + 20), 5);
    Bytes igen = part(*out, "igen");
    EXPECT_EQ(Bytes(igen.begin(), igen.end() - 4), Bytes(f.igen.begin() + 2 * 4, f.igen.end() - 4));
    Bytes imod = part(*out, "imod");
    EXPECT_EQ(Bytes(imod.begin(), imod.end() - 10), Bytes(f.imod.begin() + 10, f.imod.end() - 10));
    EXPECT_EQ(part(*out, "ibag").size(), 6 * 4u);
    EXPECT_EQ(part(*out, "shdr"), f.shdr) << "sample headers stay whole";
}

TEST(SoundFontSubset, SeveralPresetsShareTheirInstrumentsOnce)
{
    constexpr PresetId pianoAndDrums[] = {{0, 0}, {128, 0}};
    std::optional<Bytes> out = SubsetPresetData(Fixture().body(), pianoAndDrums);
    ASSERT_TRUE(out);
    EXPECT_EQ(part(*out, "phdr").size(), 3 * 38u);
    EXPECT_EQ(part(*out, "inst").size(), 3 * 22u) << "instrument 1 once, for both";
    Bytes pgen = part(*out, "pgen");
    EXPECT_EQ(at16(pgen, 6 * 4), 41);
    EXPECT_EQ(at16(pgen, 6 * 4 + 2), 0) << "the drums' instrument 1 is the first kept, number 0";
}

TEST(SoundFontSubset, RefusesDataItCannotCutSafely)
{
    Fixture f;
    constexpr PresetId none[] = {{5, 5}};
    EXPECT_FALSE(SubsetPresetData(f.body(), none)) << "no preset asked for is there";

    Fixture badInstrument;
    badInstrument.pgen[10] = 9;  // the piano's second zone names instrument 9 of 3
    EXPECT_FALSE(SubsetPresetData(badInstrument.body(), Piano));

    Fixture badBag;
    badBag.phdr[38 + 24] = 40;  // the organ's zones start past the end
    EXPECT_FALSE(SubsetPresetData(badBag.body(), Piano));

    Bytes cut = f.body();
    cut.resize(cut.size() - 3);
    EXPECT_FALSE(SubsetPresetData(cut, Piano)) << "cut short";

    Bytes odd = f.body();
    std::memcpy(odd.data(), "pbag", 4);
    EXPECT_FALSE(SubsetPresetData(odd, Piano)) << "sub-chunks out of order";
}

TEST(SoundFontSubset, TheFileReadsAsTheOriginalUpToItsPresetDataThenTheCutOne)
{
    Fixture f;
    Bytes original = f.file();
    std::string path = writeFile(original, "pimwick_subset_test.sf2");
    std::optional<SoundFontSubset> subset = SoundFontSubset::make(path, Piano);
    ASSERT_TRUE(subset);

    std::optional<Bytes> body = SubsetPresetData(f.body(), Piano);
    ASSERT_TRUE(body);
    const size_t pdtaAt = original.size() - (f.body().size() + 12);
    Bytes expected(original.begin(), original.begin() + long(pdtaAt));
    expected.insert(expected.end(), {'L', 'I', 'S', 'T'});
    add32(expected, body->size() + 4);
    expected.insert(expected.end(), {'p', 'd', 't', 'a'});
    expected.insert(expected.end(), body->begin(), body->end());
    size_t riff = expected.size() - 8;
    expected[4] = uint8_t(riff), expected[5] = uint8_t(riff >> 8), expected[6] = uint8_t(riff >> 16), expected[7] = 0;
    ASSERT_EQ(subset->size(), expected.size());

    std::FILE* file = std::fopen(path.c_str(), "rb");
    Bytes whole(expected.size());
    EXPECT_TRUE(subset->read(file, 0, whole.data(), whole.size()));
    EXPECT_EQ(whole, expected);
    // Pieces across each boundary: the header, the kept bytes, the new preset data.
    for (size_t from : {size_t(0), size_t(10), pdtaAt - 5, pdtaAt, expected.size() - 7}) {
        SCOPED_TRACE(from);
        Bytes piece(std::min<size_t>(20, expected.size() - from));
        ASSERT_TRUE(subset->read(file, from, piece.data(), piece.size()));
        EXPECT_EQ(piece, Bytes(expected.begin() + long(from), expected.begin() + long(from + piece.size())));
    }
    uint8_t byte = 0;
    EXPECT_FALSE(subset->read(file, expected.size(), &byte, 1)) << "past the end";
    std::fclose(file);
    std::filesystem::remove(path);
}

TEST(SoundFontSubset, FilesLaidOutOtherwiseAreLeftWhole)
{
    Fixture f;
    std::string notLast = writeFile(f.file(false), "pimwick_subset_not_last.sf2");
    EXPECT_FALSE(SoundFontSubset::make(notLast, Piano)) << "preset data before the samples";
    Bytes notRiff = f.file();
    std::memcpy(notRiff.data(), "RIFX", 4);
    std::string other = writeFile(notRiff, "pimwick_subset_not_riff.sf2");
    EXPECT_FALSE(SoundFontSubset::make(other, Piano));
    EXPECT_FALSE(SoundFontSubset::make("/nonexistent/pimwick.sf2", Piano));
    std::filesystem::remove(notLast);
    std::filesystem::remove(other);
}

namespace {
void put32At(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}
}  // namespace

// Sizes a file claims beyond its bytes, zero sizes and huge record counts: the
// file is neither cut nor taken for a SoundFont, and reading it never asks for
// more memory than the file holds (the allocation would be 4 GB otherwise).
TEST(SoundFontSubset, ClaimedSizesAreHeldAgainstTheBytesThere)
{
    const Fixture f;
    const Bytes good = f.file();
    const size_t pdtaAt = good.size() - (f.body().size() + 12);
    struct Case {
        const char* what;
        size_t at;       // where a size is overwritten
        uint32_t value;  // with this claim
        bool stillASoundFont;  // the lists fit; only the preset data's own records lie
    };
    const Case cases[] = {
        {"the file claims 4 GB", 4, 0xFFFFFFF0u, false},
        {"the file claims nothing", 4, 0, false},
        {"the preset data claims 4 GB", pdtaAt + 4, 0xFFFFFFF0u, false},
        {"the preset data claims nothing", pdtaAt + 4, 0, false},
        {"the preset data claims past the end", pdtaAt + 4, uint32_t(good.size()), false},
        {"the first list claims 4 GB", 16, 0xFFFFFFF0u, false},
        {"a huge count of preset headers", pdtaAt + 16, 38u * 100000000u, true},
        {"a huge count of sample headers", good.size() - f.shdr.size() - 4, 46u * 90000000u, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes crafted = good;
        put32At(crafted, c.at, c.value);
        std::string path = writeFile(crafted, "pimwick_subset_crafted.sf2");
        EXPECT_EQ(LooksLikeSoundFont(path), c.stillASoundFont);
        allocations = {true, 0, 0};
        std::optional<SoundFontSubset> subset = SoundFontSubset::make(path, Piano);
        allocations.on = false;
        EXPECT_FALSE(subset);
        EXPECT_LE(allocations.largest, crafted.size());
        EXPECT_LE(allocations.total, 16 * crafted.size());
        std::filesystem::remove(path);
    }
    // A file cut short of the size it claims.
    Bytes cut(good.begin(), good.begin() + 360);
    std::string path = writeFile(cut, "pimwick_subset_cut.sf2");
    EXPECT_FALSE(LooksLikeSoundFont(path));
    allocations = {true, 0, 0};
    EXPECT_FALSE(SoundFontSubset::make(path, Piano));
    allocations.on = false;
    EXPECT_LE(allocations.largest, cut.size());
    std::filesystem::remove(path);
    // The untouched file is both.
    path = writeFile(good, "pimwick_subset_good.sf2");
    EXPECT_TRUE(LooksLikeSoundFont(path));
    EXPECT_TRUE(SoundFontSubset::make(path, Piano));
    std::filesystem::remove(path);
}

// A SoundFont cut down to the presets the game plays.
#include "sound/sound_font_subset.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <sys/stat.h>

namespace {
// Builds a SoundFont whose preset data holds just the wanted presets. make walks the file's
// top-level lists to the preset data and hands its body to SubsetPresetData, which splits it into
// nine record arrays, copies the zones of the wanted presets and then those of the instruments
// they name, and writes nine chunks with new indices. read then serves the result as one stream
// from the new header, the original file and the new list. A size or index that does not fit ends
// in nullopt.
uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
void put16(uint8_t* p, size_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32(uint8_t* p, uint64_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// The generator whose amount is an index into the instrument records, so it has to change when
// instruments are renumbered.
constexpr uint16_t InstrumentGenerator = 41;

// One of the preset data's sub-chunks: fixed-size records, the last a terminal one.
struct Records {
    // Points into the caller's body without copying, so the body must outlive the records.
    const uint8_t* data = nullptr;
    size_t size = 0;  // record size
    size_t count = 0;
    const uint8_t* at(size_t i) const { return data + i * size; }
    // Needs a count of at least 1, which splitPresetData ensures by refusing empty chunks.
    size_t entries() const { return count - 1; }  // without the terminal record
};

// The sub-chunks in the order the format fixes, with their record sizes.
constexpr std::array<std::pair<const char*, size_t>, 9> Layout{{{"phdr", 38}, {"pbag", 4}, {"pmod", 10},
                                                                {"pgen", 4}, {"inst", 22}, {"ibag", 4},
                                                                {"imod", 10}, {"igen", 4}, {"shdr", 46}}};
// These index the array splitPresetData returns, so their order must stay that of Layout.
enum { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr };

std::optional<std::array<Records, 9>> splitPresetData(std::span<const uint8_t> body)
{
    std::array<Records, 9> out;
    size_t at = 0;
    for (size_t i = 0; i < Layout.size(); ++i) {
        // The subtraction cannot wrap, since at never passes the end of the body.
        if (body.size() - at < 8 || std::memcmp(body.data() + at, Layout[i].first, 4) != 0)
            return std::nullopt;
        size_t size = get32(body.data() + at + 4);
        at += 8;
        // Whole records only, and at least the terminal one: a phdr of 76 bytes gives count 2 and
        // one real entry. All record sizes are even, so there is no pad byte to skip.
        if (size > body.size() - at || size % Layout[i].second != 0 || size == 0)
            return std::nullopt;
        out[i] = {body.data() + at, Layout[i].second, size / Layout[i].second};
        at += size;
    }
    return out;
}

// A list of zones (bags) with their generators and modulators, copied with
// new indices; fixGenerator may change a generator's amount on the way.
struct ZoneCopy {
    std::vector<uint8_t> bags, gens, mods;

    template <typename Fix>
    bool copy(const Records& bag, const Records& gen, const Records& mod, size_t first, size_t last, Fix fixGenerator)
    {
        // last may be the terminal bag's index but no more, because the loop also reads the bag
        // after each one it copies.
        if (first > last || last > bag.entries())
            return false;
        for (size_t b = first; b < last; ++b) {
            // A bag stores just its starts; the next bag's starts are its ends. Starts of 10 and
            // 14 give the zone generators 10 to 13.
            size_t g0 = get16(bag.at(b)), g1 = get16(bag.at(b + 1));
            size_t m0 = get16(bag.at(b) + 2), m1 = get16(bag.at(b + 1) + 2);
            if (g0 > g1 || g1 > gen.entries() || m0 > m1 || m1 > mod.entries())
                return false;
            // Must come before the copying: the bag records the present lengths as its zone's
            // starts.
            addBag();
            for (size_t g = g0; g < g1; ++g) {
                size_t at = gens.size();
                gens.insert(gens.end(), gen.at(g), gen.at(g) + gen.size);
                // The pointer holds only during this call, as the next insert may move the vector.
                if (!fixGenerator(&gens[at]))
                    return false;
            }
            mods.insert(mods.end(), mod.at(m0), mod.at(m1));
        }
        return true;
    }
    void addBag()
    {
        bags.resize(bags.size() + 4);
        // Byte lengths become record numbers: 12 bytes of generators make the next one number 3.
        put16(&bags[bags.size() - 4], gens.size() / 4);
        put16(&bags[bags.size() - 2], mods.size() / 10);
    }
    // Before close this is the number the next zone will get; after it the terminal bag is counted
    // too.
    size_t bagCount() const { return bags.size() / 4; }
    // The terminal records: the bag after the last, and the originals' own ends.
    void close(const Records& gen, const Records& mod)
    {
        addBag();
        gens.insert(gens.end(), gen.at(gen.entries()), gen.at(gen.count));
        mods.insert(mods.end(), mod.at(mod.entries()), mod.at(mod.count));
    }
};

bool wanted(const uint8_t* header, std::span<const PresetId> presets)
{
    // Program and bank follow the 20-byte name at the start of a preset header.
    uint16_t program = get16(header + 20), bank = get16(header + 22);
    return std::any_of(presets.begin(), presets.end(),
                       [&](const PresetId& p) { return p.bank == bank && p.program == program; });
}

void appendChunk(std::vector<uint8_t>& out, const char* id, const uint8_t* data, size_t size)
{
    size_t at = out.size();
    out.resize(at + 8);
    std::memcpy(&out[at], id, 4);
    put32(&out[at + 4], size);
    out.insert(out.end(), data, data + size);
}
void appendChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& data)
{
    appendChunk(out, id, data.data(), data.size());
}

// Each header's bag index rewritten; the terminal header copied with the end index.
std::vector<uint8_t> headers(const Records& from, const std::vector<std::pair<size_t, size_t>>& kept, size_t bagOffset,
                             size_t endBag)
{
    std::vector<uint8_t> out;
    auto add = [&](size_t index, size_t bag) {
        size_t at = out.size();
        out.insert(out.end(), from.at(index), from.at(index) + from.size);
        put16(&out[at + bagOffset], bag);
    };
    for (const auto& [index, bag] : kept)
        add(index, bag);
    // A header's zones end where the next header's begin, so the last kept one needs this terminal
    // header to hold the terminal bag's index.
    add(from.entries(), endBag);
    return out;
}
}  // namespace

std::optional<std::vector<uint8_t>> SubsetPresetData(std::span<const uint8_t> body, std::span<const PresetId> presets)
{
    std::optional<std::array<Records, 9>> parts = splitPresetData(body);
    if (!parts)
        return std::nullopt;
    const std::array<Records, 9>& r = *parts;
    const size_t instruments = r[Inst].entries();

    // The presets, their zones and the instruments those name (numbered in order of first use, later).
    ZoneCopy presetZones;
    std::vector<std::pair<size_t, size_t>> keptPresets;  // original index, first new bag
    std::map<size_t, size_t> instrumentIndex;              // original -> new
    std::vector<size_t> usedInstruments;
    for (size_t p = 0; p < r[Phdr].entries(); ++p) {
        if (!wanted(r[Phdr].at(p), presets))
            continue;
        keptPresets.emplace_back(p, presetZones.bagCount());
        // Record p + 1 exists even for the last preset, because entries() leaves out the terminal
        // record.
        size_t first = get16(r[Phdr].at(p) + 24), last = get16(r[Phdr].at(p + 1) + 24);
        bool ok = presetZones.copy(r[Pbag], r[Pgen], r[Pmod], first, last, [&](uint8_t* g) {
            if (get16(g) != InstrumentGenerator)
                return true;
            size_t instrument = get16(g + 2);
            // Also refuses the terminal instrument's own index, so reading record i + 1 below
            // stays inside the array.
            if (instrument >= instruments)
                return false;
            usedInstruments.push_back(instrument);
            return true;
        });
        if (!ok)
            return std::nullopt;
    }
    if (keptPresets.empty())
        return std::nullopt;

    // Sorted and without duplicates, so the new numbers follow the original order: uses of 7, 3
    // and 7 make 3 number 0 and 7 number 1. An instrument shared by several presets is copied
    // once.
    std::sort(usedInstruments.begin(), usedInstruments.end());
    usedInstruments.erase(std::unique(usedInstruments.begin(), usedInstruments.end()), usedInstruments.end());
    ZoneCopy instrumentZones;
    std::vector<std::pair<size_t, size_t>> keptInstruments;
    for (size_t i : usedInstruments) {
        instrumentIndex[i] = keptInstruments.size();
        keptInstruments.emplace_back(i, instrumentZones.bagCount());
        size_t first = get16(r[Inst].at(i) + 20), last = get16(r[Inst].at(i + 1) + 20);
        if (!instrumentZones.copy(r[Ibag], r[Igen], r[Imod], first, last, [](uint8_t*) { return true; }))
            return std::nullopt;
    }
    instrumentZones.close(r[Igen], r[Imod]);
    // The presets' instrument generators name the new numbers.
    for (size_t g = 0; g < presetZones.gens.size(); g += 4)
        if (get16(&presetZones.gens[g]) == InstrumentGenerator)
            put16(&presetZones.gens[g + 2], instrumentIndex[get16(&presetZones.gens[g + 2])]);
    // Closed only after the renumbering, so that the terminal generator is copied as it was and
    // not taken for one that names an instrument.
    presetZones.close(r[Pgen], r[Pmod]);

    std::vector<uint8_t> out;
    // close has added the terminal bag to the count, so one less is that bag's index.
    appendChunk(out, "phdr", headers(r[Phdr], keptPresets, 24, presetZones.bagCount() - 1));
    appendChunk(out, "pbag", presetZones.bags);
    appendChunk(out, "pmod", presetZones.mods);
    appendChunk(out, "pgen", presetZones.gens);
    appendChunk(out, "inst", headers(r[Inst], keptInstruments, 20, instrumentZones.bagCount() - 1));
    appendChunk(out, "ibag", instrumentZones.bags);
    appendChunk(out, "imod", instrumentZones.mods);
    appendChunk(out, "igen", instrumentZones.gens);
    appendChunk(out, "shdr", r[Shdr].data, r[Shdr].count * r[Shdr].size);
    return out;
}

std::optional<SoundFontSubset> SoundFontSubset::make(const std::string& path, std::span<const PresetId> presets)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    auto readAt = [file](uint64_t offset, void* out, size_t count) {
        return fseeko(file, off_t(offset), SEEK_SET) == 0 && std::fread(out, 1, count, file) == count;
    };
    // Every size the file claims is held against the bytes really there
    // before anything is allocated for it.
    struct stat st {};
    // A failed fstat gives 0, which no claimed size fits, so the file is refused below.
    const uint64_t fileSize = ::fstat(fileno(file), &st) == 0 ? uint64_t(st.st_size) : 0;
    std::optional<SoundFontSubset> result;
    uint8_t header[12];
    if (readAt(0, header, 12) && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "sfbk", 4) == 0 &&
        8 + uint64_t(get32(header + 4)) <= fileSize) {
        const uint64_t end = 8 + uint64_t(get32(header + 4));
        // The top-level lists, to the preset data; nothing may follow it.
        for (uint64_t at = 12; at + 12 <= end;) {
            uint8_t list[12];
            if (!readAt(at, list, 12) || std::memcmp(list, "LIST", 4) != 0)
                break;
            uint64_t size = get32(list + 4);
            // Includes the pad byte after an odd size. In 64 bits the sum of 32-bit sizes cannot
            // wrap.
            uint64_t next = at + 8 + size + (size & 1);
            if (std::memcmp(list + 8, "pdta", 4) != 0) {
                // A skipped list's size needs no check of its own: if it leads past end, the loop
                // stops with no result.
                at = next;
                continue;
            }
            // A chunk after the preset data would be lost, since the new list ends the file. The
            // lower bound on size keeps size - 4 from wrapping.
            if (next < end || size < 4 || at + 8 + size > end)
                break;
            std::vector<uint8_t> body(size - 4);
            if (!readAt(at + 12, body.data(), body.size()))
                break;
            std::optional<std::vector<uint8_t>> subset = SubsetPresetData(body, presets);
            if (!subset)
                break;
            SoundFontSubset s;
            s.m_path = path;
            // The new list starts where the old one did, so everything before it keeps its offset.
            s.m_keptEnd = at;
            s.m_presetList.resize(12);
            std::memcpy(s.m_presetList.data(), "LIST", 4);
            put32(&s.m_presetList[4], subset->size() + 4);
            std::memcpy(&s.m_presetList[8], "pdta", 4);
            s.m_presetList.insert(s.m_presetList.end(), subset->begin(), subset->end());
            s.m_header.assign(header, header + 12);
            // Done last because size() depends on m_keptEnd and the finished list. The RIFF size
            // leaves out its own 8-byte head.
            put32(&s.m_header[4], s.size() - 8);
            result = std::move(s);
            break;
        }
    }
    std::fclose(file);
    return result;
}

bool SoundFontSubset::read(std::FILE* original, uint64_t offset, void* out, size_t count) const
{
    // Compared by subtraction, as offset + count could overflow.
    if (offset > size() || count > size() - offset)
        return false;
    auto* to = static_cast<uint8_t*>(out);
    // Each pass serves one source up to its border: with m_keptEnd at 1000, 100 bytes from offset
    // 950 take 50 from the file and 50 from the new list.
    while (count > 0) {
        size_t n = 0;
        // The first 12 bytes come from memory because the original's size field describes the
        // uncut file.
        if (offset < m_header.size()) {
            n = std::min<uint64_t>(count, m_header.size() - offset);
            std::memcpy(to, &m_header[offset], n);
        } else if (offset < m_keptEnd) {
            n = std::min<uint64_t>(count, m_keptEnd - offset);
            if (fseeko(original, off_t(offset), SEEK_SET) != 0 || std::fread(to, 1, n, original) != n)
                return false;
        } else {
            n = count;
            std::memcpy(to, &m_presetList[offset - m_keptEnd], n);
        }
        to += n;
        offset += n;
        count -= n;
    }
    return true;
}

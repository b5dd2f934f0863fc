// The data files shipped beside the program (layout maps and pictures), made at build time.
#include "data_files.h"

#include "keyboard/kmp_file.h"
#include "keypad_files.h"

namespace {
QByteArray asBytes(const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())); }

// The built-in US-English layout, as a map file a learner can load and edit.
QByteArray usEnglishMap(const QString&)
{
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    StampKmpHeader(map, false);
    return asBytes(SerializeKmp(map));
}

// name, maker
constexpr DataFile Files[] = {
    {"us_eng.kmp", usEnglishMap},
    {"Num_pad.kmp", KeypadMapFile},
    {"NUM_PAD.BMP", KeypadPictureFile},
};
}  // namespace

std::span<const DataFile> DataFiles() { return Files; }

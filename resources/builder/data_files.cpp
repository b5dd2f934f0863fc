// The data files shipped beside the program (layout maps and pictures), made at build time.
#include "data_files.h"

#include "keyboard/kmp_file.h"
#include "keyboard/ready_layouts.h"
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

// One of the ready layouts, by its file name.
template <size_t I>
QByteArray readyMap(const QString&)
{
    KeyboardLayoutMap map;
    BuildReadyLayout(map, ReadyLayouts()[I]);
    StampKmpHeader(map, false);
    return asBytes(SerializeKmp(map));
}

// name, maker
const DataFile Files[] = {
    {"us_eng.kmp", usEnglishMap},
    {"Num_pad.kmp", KeypadMapFile},
    {"NUM_PAD.BMP", KeypadPictureFile},
    {ReadyLayouts()[0].fileName, readyMap<0>},
    {ReadyLayouts()[1].fileName, readyMap<1>},
    {ReadyLayouts()[2].fileName, readyMap<2>},
    {ReadyLayouts()[3].fileName, readyMap<3>},
    {ReadyLayouts()[4].fileName, readyMap<4>},
};
}  // namespace

std::span<const DataFile> DataFiles() { return Files; }

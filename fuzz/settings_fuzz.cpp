// Fuzzes the settings-record reader on arbitrary bytes: no read outside the
// data, and every byte of a record survives a read and write unchanged.
#include "app/settings_file.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes bytes(data, data + size);
    SettingsRecord record = ParseSettings(bytes);
    bool signed_ = HasSettingsSignature(record);
    Bytes written = SerializeSettings(record);
    if (written.size() != size_t(SettingsRecord::FileSize))
        std::abort();
    // Bytes that were read come back as they were; the rest of the record is zero.
    size_t kept = std::min(size, written.size());
    if (std::memcmp(written.data(), data, kept) != 0)
        std::abort();
    for (size_t i = kept; i < written.size(); ++i)
        if (written[i] != 0)
            std::abort();
    if (!signed_) {
        ApplyDefaultSettings(record);
        if (!HasSettingsSignature(record))
            std::abort();
    }
    return 0;
}

// A packed device-independent bitmap: info header (40- or 12-byte form), colour
// table and pixel rows, without the 14-byte file header.
#pragma once
#include <cstdint>
#include <vector>

struct PackedDib {
    std::vector<uint8_t> bytes;
    bool empty() const { return bytes.empty(); }
};

// An open MIDI output: short messages only.
#pragma once
#include <cstdint>

class MidiOut {
public:
    virtual ~MidiOut() = default;
    virtual void shortMessage(uint8_t status, uint8_t data1, uint8_t data2) = 0;
};

// What the learner is told when the MIDI output cannot be opened.
#pragma once
#include <string>

class Prompts;

// Result codes of opening the output, numbered as the multimedia error codes
// whose messages the game shows.
namespace MidiOpenError {
constexpr int NoDevice = -1;  // no output device at all (here: no SoundFont)
constexpr int BadDeviceId = 2;
constexpr int AlreadyAllocated = 4;
constexpr int NoMemory = 7;
constexpr int InvalidParameter = 11;
constexpr int NoMidiPort = 68;  // the synthesizer runs but has no audio output
constexpr int Other = 1;        // anything else: no message
}  // namespace MidiOpenError

// The message for a failed open; empty when the code has none.
std::string MidiOpenErrorMessage(int code);
// Shows that message, if any, with an exclamation icon.
void ReportMidiOpenFailure(Prompts& prompts, int code);

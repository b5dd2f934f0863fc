// What the learner is told when the MIDI output cannot be opened.
#include "sound/midi_open_errors.h"

#include "platform/translation.h"
#include "platform/prompts.h"

#include <array>

namespace {
// Finds the message for a result code of opening the MIDI output and shows it.
// ReportMidiOpenFailure asks MidiOpenErrorMessage for the text; an empty string means that the
// table has no entry for the code, and then no prompt appears.
struct ErrorText {
    int code;
    const char* text;
};

// code                           message
constexpr std::array<ErrorText, 6> Messages{{
    {MidiOpenError::NoDevice, QT_TRANSLATE_NOOP("Sound", "Can not find the Midi device dirver!")},
    {MidiOpenError::BadDeviceId, QT_TRANSLATE_NOOP("Sound", "The specified device identifier is out of range.")},
    {MidiOpenError::AlreadyAllocated, QT_TRANSLATE_NOOP("Sound", "The specified resource is already allocated.")},
    {MidiOpenError::NoMemory, QT_TRANSLATE_NOOP("Sound", "The system is unable to allocate or lock memory.")},
    {MidiOpenError::InvalidParameter, QT_TRANSLATE_NOOP("Sound", "The specified pointer or structure is invalid.")},
    {MidiOpenError::NoMidiPort, QT_TRANSLATE_NOOP("Sound", "No MIDI port was found. This error occurs only when the mapper is opened.")},
}};
}  // namespace

std::string MidiOpenErrorMessage(int code)
{
    // MidiOpenError::Other has no entry, so code 1 falls through to the empty string. The text
    // returned is the English source: QT_TRANSLATE_NOOP only marks it for translation.
    for (const ErrorText& e : Messages)
        if (e.code == code)
            return e.text;
    return {};
}

void ReportMidiOpenFailure(Prompts& prompts, int code)
{
    std::string text = MidiOpenErrorMessage(code);
    if (!text.empty())
        prompts.message(text, PromptIcon::Exclamation);
}

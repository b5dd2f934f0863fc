// The name the sound stream carries in the desktop's volume mixer.
#pragma once

// What the mixer lists: the application and its icon. The synthesizer's
// PulseAudio output names itself "FluidSynth"; the program's own
// pa_simple_new (pulse_stream_name.cpp) gives the connection these instead.
inline constexpr char SoundStreamApplication[] = "Pimwick";
inline constexpr char SoundStreamMedia[] = "Music";

// Sets the client properties libpulse adds to a connection that does not name
// them itself: the icon name; called before the synthesizer's audio starts.
void NameTheSoundStream(const char* iconName);

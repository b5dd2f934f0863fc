// The name the sound stream carries in the desktop's volume mixer.
#pragma once

// What the mixer lists: the application (the connection's name), the stream
// and the role it is grouped under.
inline constexpr char SoundStreamApplication[] = "Pimwick";
inline constexpr char SoundStreamMedia[] = "Music";
inline constexpr char SoundStreamRole[] = "game";

// Sets the client property libpulse adds to every connection from the
// environment: the icon name; called before the synthesizer's audio starts.
void NameTheSoundStream(const char* iconName);

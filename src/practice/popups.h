// The READY/SET/GO and GAME OVER announcements, the message popup and the About box.
#pragma once
#include "practice/about_closing.h"

#include <cstdint>
#include <string>

class Sound;
struct Platform;
struct SettingsRecord;
struct ShellState;

class Popups {
public:
    // The announcements' font comes from the settings, the About box's home page from the shell.
    Popups(Platform& platform, Sound& sound, const SettingsRecord& settings, const ShellState& shell)
        : m_platform(platform), m_sound(sound), m_settings(settings), m_shell(shell)
    {
    }
    enum class AnnounceForm { ReadySetGo, GameOver };
    // Each shows its popup modally and returns when it has closed.
    void showAnnounce(AnnounceForm form);
    void showMessage(const std::string& text);
    void showAbout(AboutClosing closing);

private:
    Platform& m_platform;
    Sound& m_sound;
    const SettingsRecord& m_settings;
    const ShellState& m_shell;
};

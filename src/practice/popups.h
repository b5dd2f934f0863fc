// The READY/SET/GO and GAME OVER announcements, the message popup and the About box.
#pragma once
#include <cstdint>
#include <string>

class Game;

// The title screen at start-up closes by itself; from the Help menu the box stays until clicked.
enum class AboutClosing { ByItself, WhenClicked };

class Popups {
public:
    explicit Popups(Game& game) : m_game(game) {}
    enum class AnnounceForm { ReadySetGo, GameOver };
    // Each shows its popup modally and returns when it has closed.
    void showAnnounce(AnnounceForm form);
    void showMessage(const std::string& text);
    void showAbout(AboutClosing closing);

private:
    Game& m_game;
};

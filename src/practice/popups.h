// The READY/SET/GO and GAME OVER announcements, the message popup and the About box.
#pragma once
#include <cstdint>
#include <string>

class Game;

class Popups {
public:
    explicit Popups(Game& game) : m_game(game) {}
    enum class AnnounceForm { ReadySetGo, GameOver };
    // Each shows its popup modally and returns when it has closed.
    void showAnnounce(AnnounceForm form);
    void showMessage(const std::string& text);
    // Closes by itself while shell.firstPresentation is set (the start-up
    // screen); otherwise it stays until clicked.
    void showAbout();

private:
    Game& m_game;
};

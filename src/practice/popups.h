// The READY/SET/GO and GAME OVER announcements, the message popup and the About box.
#pragma once
#include <cstdint>
#include <string>

class Game;

class Popups {
public:
    explicit Popups(Game& game) : m_game(game) {}
    enum class AnnounceForm { ReadySetGo, GameOver };
    void showAnnounce(AnnounceForm form);
    void showMessage(const std::string& text);
    void showAbout();
private:
    Game& m_game;
};

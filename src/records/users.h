// The user list: selecting, adding and deleting learners.
#pragma once
#include <cstdint>
#include <string>

class Game;

class Users {
public:
    explicit Users(Game& game) : m_game(game) {}
    void selectUserAtStartup();
    void onCommand(int id);
    std::string currentUserName;
private:
    Game& m_game;
};

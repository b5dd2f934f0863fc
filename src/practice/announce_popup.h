// READY, SET, GO before a game and GAME OVER after one: three centred lines on black.
#pragma once
#include "platform/popup_host.h"

#include <array>
#include <cstdint>
#include <string>

class Sound;
struct SettingsRecord;

class AnnouncePopup : public ModalPopup {
public:
    enum class Form { ReadySetGo, GameOver };
    static constexpr int GameOverTimer = 1;    // 100 ms colour ramp
    static constexpr int ReadySetGoTimer = 2;  // 1000 ms steps

    AnnouncePopup(const SettingsRecord& settings, Sound& sound, Form form);

    Size clientSize() const override { return {480, 360}; }
    void paint(PopupContext& ctx) override;
    void timer(PopupContext& ctx, int id) override;
    void click(PopupContext& ctx, int x, int y) override;
    void key(PopupContext& ctx, uint8_t ch) override;
    std::string text() const override;  // the lit line of READY, SET, GO; all of GAME OVER

    uint16_t tickCounter() const { return m_ticks; }

private:
    void drawLine(Canvas& canvas, int line, Colour colour) const;
    void stepReadySetGo(PopupContext& ctx);
    void stepGameOver(PopupContext& ctx);
    void finish(PopupContext& ctx);
    int timerId() const { return m_form == Form::GameOver ? GameOverTimer : ReadySetGoTimer; }

    const SettingsRecord& m_settings;
    Sound& m_sound;
    Form m_form;
    std::array<std::string, 3> m_lines;
    uint16_t m_ticks = 0;
    size_t m_lit = 0;  // the line of READY, SET, GO lit last (READY before the first)
};

// A short congratulation, word-wrapped over a tiled picture, sliding in and blinking.
#pragma once
#include "platform/popup_host.h"
#include "practice/message_layout.h"

#include <cstdint>
#include <string>

// Declares a modal popup that owns its text, layout and background but only refers to the sound
// and the clock, which must outlive it.
class Clock;
class Sound;

class MessagePopup : public ModalPopup {
public:
    static constexpr int BlinkTimer = 0;
    static constexpr int TilePicture = 259;

    MessagePopup(Sound& sound, Clock& clock, const std::string& text);

    // Fixed by the layout at construction, so it can be asked for before the first paint.
    Size clientSize() const override { return m_layout.size; }
    void paint(PopupContext& ctx) override;
    void timer(PopupContext& ctx, int id) override;
    void click(PopupContext& ctx, int x, int y) override;
    void key(PopupContext& ctx, uint8_t ch) override;
    std::string text() const override { return m_text; }

    const MessageLayout& layout() const { return m_layout; }
    bool closable() const { return m_closable; }

private:
    void drawLines(PopupContext& ctx, int offset, Colour textColour);
    void close(PopupContext& ctx);

    Sound& m_sound;
    Clock& m_clock;
    std::string m_text;
    MessageLayout m_layout;
    // A single pixel until paint() builds the real one, so no lines may be drawn before that.
    Canvas m_background;  // highlight colour and tiles, under the lines
    Colour m_highlight = Colours::White;
    Colour m_textColour = Colours::Cyan;
    int m_ticks = 0;
    // Once set it stays set; it holds back keys only, not clicks.
    bool m_closable = false;
};

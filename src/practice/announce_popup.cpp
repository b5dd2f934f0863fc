// READY, SET, GO before a game and GAME OVER after one: three centred lines on black.
#include "practice/announce_popup.h"

#include "app/settings_record.h"
#include "practice/popup_fonts.h"
#include "sound/sound.h"

namespace {
// Draws three lines on black and drives them from one timer, in one of two forms chosen at
// construction. Painting clears the window and starts the timer; each tick then goes to the step
// routine of the form. Both forms share one counter, which counts steps in one and holds the
// colour ramp's value in the other. The last step, a click and a key all end through the same
// routine, which stops the timer before closing.
constexpr std::array<Rect, 3> LineRects{{{0, 30, 480, 90}, {0, 150, 480, 210}, {0, 270, 480, 330}}};

// The tick number picks both the step and the line it colours, so the steps must stand in the
// order of the lines.
struct ReadySetGoStep {
    Colour colour;
    int note;
};
//                                             colour          note
constexpr std::array<ReadySetGoStep, 3> Steps{{{Colours::Yellow, 70}, {Colours::Green, 70}, {Colours::Cyan, 82}}};

// The GAME OVER ramp: n grows by 8 a tick and the popup closes once it passes 500.
constexpr int RampStep = 8;
constexpr int RampEnd = 500;
}  // namespace

AnnouncePopup::AnnouncePopup(const SettingsRecord& settings, Sound& sound, Form form)
    : m_settings(settings), m_sound(sound), m_form(form)
{
    if (form == Form::ReadySetGo)
        m_lines = {"READY", "SET", "GO"};
    else
        m_lines = {"GAME OVER", "TRY AGAIN", "Practice Makes Perfect"};
}

void AnnouncePopup::drawLine(Canvas& canvas, int line, Colour colour) const
{
    canvas.selectFont(BigTypingFont(m_settings));
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColour(colour);
    canvas.drawText(m_lines[size_t(line)], LineRects[size_t(line)],
                    TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine | TextFormat::NoPrefix);
}

void AnnouncePopup::paint(PopupContext& ctx)
{
    Canvas& canvas = ctx.canvas();
    canvas.fillRect({0, 0, canvas.width(), canvas.height()}, Colours::Black);
    if (m_form == Form::ReadySetGo)
        for (int i = 0; i < 3; ++i)
            drawLine(canvas, i, Colours::Grey);
    // The GAME OVER form shows plain black until its first tick draws the lines, 100 ms later.
    ctx.flush();
    ctx.startTimer(timerId(), m_form == Form::GameOver ? 100 : 1000);
}

void AnnouncePopup::timer(PopupContext& ctx, int id)
{
    if (id != timerId())
        return;
    if (m_form == Form::ReadySetGo)
        stepReadySetGo(ctx);
    else
        stepGameOver(ctx);
}

void AnnouncePopup::stepReadySetGo(PopupContext& ctx)
{
    Canvas& canvas = ctx.canvas();
    if (m_ticks == 0)
        for (int i = 0; i < 3; ++i)
            drawLine(canvas, i, Colours::Grey);
    // Ticks 0, 1 and 2 light one line each, and lines already lit keep their colour. The fourth
    // tick only closes, so GO stays lit for a second.
    if (m_ticks < Steps.size()) {
        // Kept apart from the counter, which runs on past the last line and could not index the
        // lines in text().
        m_lit = m_ticks;
        drawLine(canvas, m_ticks, Steps[m_ticks].colour);
        ctx.flush();
        m_sound.playNoteOn(Steps[m_ticks].note);
    }
    ++m_ticks;
    if (m_ticks > 3)
        finish(ctx);
}

void AnnouncePopup::stepGameOver(PopupContext& ctx)
{
    // The value climbs from 128 to 248 in steps of 8 and falls back to 128, a cycle of 16 ticks,
    // so the lines never go dark.
    uint8_t c = uint8_t(m_ticks % 128 + 128);
    Canvas& canvas = ctx.canvas();
    drawLine(canvas, 0, {0, c, c});
    drawLine(canvas, 1, {c, c, 0});
    drawLine(canvas, 2, {0, c, 0});
    ctx.flush();
    m_ticks = uint16_t(m_ticks + RampStep);
    // After 62 ticks the counter is 496 and the popup stays; the 63rd makes 504 and closes it,
    // after about 6.3 seconds.
    if (m_ticks > RampEnd)
        finish(ctx);
}

void AnnouncePopup::finish(PopupContext& ctx)
{
    ctx.stopTimer(timerId());
    ctx.close();
}

std::string AnnouncePopup::text() const
{
    if (m_form == Form::ReadySetGo)
        return m_lines[m_lit];
    return m_lines[0] + ". " + m_lines[1] + ". " + m_lines[2] + ".";
}

void AnnouncePopup::click(PopupContext& ctx, int, int) { finish(ctx); }
void AnnouncePopup::key(PopupContext& ctx, uint8_t) { finish(ctx); }

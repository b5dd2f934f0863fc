// A short congratulation, word-wrapped over a tiled picture, sliding in and blinking.
#include "practice/message_popup.h"

#include "keyboard/bitmap_resources.h"
#include "keyboard/dib.h"
#include "platform/clock.h"
#include "practice/popup_fonts.h"
#include "sound/sound.h"

namespace {
// Shows a wrapped message that slides in over a tiled picture and then changes colour on a timer.
// The layout is measured at construction, so the window size is known before anything is painted.
// Painting builds the background, starts the timer, plays the fanfare and runs the slide; the
// ticks then redraw the lines in place, open the popup to keys and finally close it.
constexpr int SlideFrames = 10;
constexpr int SlideStep = 20;    // pixels per frame, from 200 away
constexpr int FrameMs = 10;
constexpr int TileSourceOffset = 4;

// One pixel is enough, as only the font matters for measuring. It must be the font drawLines uses,
// or the wrapping would not fit the drawn text.
Canvas measuringCanvas()
{
    Canvas c(1, 1);
    c.selectFont(MessageFont);
    return c;
}

Canvas tiledBackground(Size size, Colour highlight)
{
    // At least one pixel each way, so an empty size still gives a canvas.
    Canvas bg(std::max(1, size.width), std::max(1, size.height), highlight);
    PackedDib dib = LoadBitmapResource(MessagePopup::TilePicture);
    std::optional<QImage> picture = DecodeDib(dib);
    if (!picture)
        return bg;  // no tile picture: the highlight colour alone
    Canvas tile(*picture);
    for (int y = 0; y < size.height; y += MessageLayout::TileHeight)
        for (int x = 0; x < size.width; x += MessageLayout::TileWidth)
            bg.copyFrom(tile, TileSourceOffset, TileSourceOffset, MessageLayout::TileWidth,
                        MessageLayout::TileHeight, x, y);
    return bg;
}
}  // namespace

MessagePopup::MessagePopup(Sound& sound, Clock& clock, const std::string& text)
    : m_sound(sound), m_clock(clock), m_text(text), m_layout(LayOutMessage(text, measuringCanvas())), m_background(1, 1)
{
}

// Each line three times, transparent: a black shadow, a highlight edge, the text.
void MessagePopup::drawLines(PopupContext& ctx, int offset, Colour textColour)
{
    // Each frame starts from a fresh copy of the background, which drops the text of the frame
    // before. The window only gets the finished frame.
    Canvas frame = m_background;
    frame.selectFont(MessageFont);
    frame.setBackgroundMode(BackgroundMode::Transparent);
    for (size_t i = 0; i < m_layout.lines.size(); ++i) {
        int y = int(i) * m_layout.lineHeight + m_layout.yMargin;
        // Even lines come from the left and odd ones from the right; at offset 0 all stand at the
        // margin.
        int x = m_layout.xMargin + (i % 2 == 1 ? offset : -offset);
        const std::string& line = m_layout.lines[i];
        frame.setTextColour(Colours::Black);
        frame.textOut(x + 2, y + 2, line);
        frame.setTextColour(m_highlight);
        frame.textOut(x - 1, y - 1, line);
        frame.setTextColour(textColour);
        frame.textOut(x, y, line);
    }
    ctx.canvas().copyFrom(frame, 0, 0, frame.width(), frame.height(), 0, 0);
    ctx.flush();
}

void MessagePopup::paint(PopupContext& ctx)
{
    // The tiles show at once, so the window is never blank during the fanfare.
    m_background = tiledBackground(m_layout.size, m_highlight);
    ctx.canvas().copyFrom(m_background, 0, 0, m_background.width(), m_background.height(), 0, 0);
    ctx.flush();
    ctx.startTimer(BlinkTimer, 1000);
    m_sound.messageFanfare();
    // The offsets run from 200 down to 20; the first tick of the timer draws the lines at 0.
    for (int k = 0; k < SlideFrames; ++k) {
        drawLines(ctx, 200 - SlideStep * k, m_textColour);
        m_clock.sleep(FrameMs);
    }
}

void MessagePopup::timer(PopupContext& ctx, int id)
{
    if (id != BlinkTimer)
        return;
    drawLines(ctx, 0, m_ticks % 2 == 0 ? Colours::Teal : m_textColour);
    ++m_ticks;
    // Keys close the popup from the third tick on, a click at any time. The eleventh tick closes
    // it by itself.
    if (m_ticks > 2)
        m_closable = true;
    if (m_ticks > 10)
        close(ctx);
}

void MessagePopup::close(PopupContext& ctx)
{
    ctx.stopTimer(BlinkTimer);
    ctx.close();
}

void MessagePopup::click(PopupContext& ctx, int, int) { close(ctx); }

void MessagePopup::key(PopupContext& ctx, uint8_t)
{
    if (m_closable)
        close(ctx);
}

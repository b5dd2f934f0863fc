// The title picture with a blinking mascot and the home-page link line.
#include "practice/about_box.h"

#include "app/fixed_names.h"
#include "app/platform.h"
#include "keyboard/bitmap_resources.h"
#include "platform/desktop.h"
#include "platform/prompts.h"
#include "practice/popup_fonts.h"
#include "records/files.h"

#include <filesystem>

namespace {
// Shows a title picture with a link line and animates it from a one-second timer. The paint step
// fills an off-screen copy of the picture and starts the timer, so it has to run before any tick:
// blinking takes the covered part back from that copy. The box ends by Escape, by a click
// anywhere, or by tick count when it closes by itself. A click on the link first opens the home
// page, or the local help page when none is set.
std::string escapeHtml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}
}  // namespace

std::string HomePageHtml(const std::string& url)
{
    // The same escaped text serves as attribute and as visible words. A bare quote would end the
    // href early; "?a=1&b=2" becomes "?a=1&amp;b=2".
    std::string u = escapeHtml(url);
    return "<html>\n<head><title>Hello, are you ready to check out Pimwick's home?</title></head>\n"
           "<body>\n<center><h2>Click to visit</h2>\n<a href=\"" + u + "\">" + u + "</a></center>\n"
           "</body>\n</html>\n";
}

AboutBox::AboutBox(Platform& platform, std::string homePage, AboutClosing closing)
    : m_platform(platform), m_homePage(std::move(homePage)), m_closing(closing)
{
}

void AboutBox::paint(PopupContext& ctx)
{
    PackedDib title = LoadBitmapResource(TitlePicture);
    Palette palette;
    CreateDibPalette(title, palette);
    const Rect whole{0, 0, 320, 240};
    PaintDib(m_title, whole, &title, whole, &palette);
    ctx.canvas().copyFrom(m_title, 0, 0, 320, 240, 0, 0);
    ctx.flush();
    ctx.startTimer(BlinkTimer, 1000);
}

void AboutBox::timer(PopupContext& ctx, int id)
{
    if (id != BlinkTimer)
        return;
    ++m_ticks;
    // The count is raised before the test, so ticks 1 to 6 blink and the seventh closes the box,
    // about seven seconds after painting. With WhenClicked the count has no effect.
    if (m_ticks > 6 && m_closing == AboutClosing::ByItself) {
        ctx.stopTimer(BlinkTimer);
        ctx.close();
        return;
    }
    blink(ctx);
}

void AboutBox::blink(PopupContext& ctx)
{
    Canvas& canvas = ctx.canvas();
    Colour linkColour;
    if (!m_blinkShown) {
        PackedDib picture = LoadBitmapResource(BlinkPicture);
        Palette palette;
        CreateDibPalette(picture, palette);
        PaintDib(canvas, BlinkArea, &picture, {0, 0, BlinkArea.width(), BlinkArea.height()}, &palette);
        linkColour = Colours::Teal;
    } else {
        // Source and target positions agree because the copy has the size of the window, so the
        // picture returns exactly where the mascot covered it.
        canvas.copyFrom(m_title, BlinkArea.left, BlinkArea.top, BlinkArea.width(), BlinkArea.height(),
                        BlinkArea.left, BlinkArea.top);
        linkColour = Colours::Cyan;
    }
    m_blinkShown = !m_blinkShown;
    canvas.selectFont(AboutLinkFont);
    // Opaque black behind the letters lets the new colour replace the old line without clearing it
    // first.
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.setBackgroundColour(Colours::Black);
    canvas.setTextColour(linkColour);
    canvas.drawText(LinkText, LinkTextArea,
                    TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine | TextFormat::NoPrefix);
    ctx.flush();
}

void AboutBox::key(PopupContext& ctx, uint8_t ch)
{
    if (ch != 27)
        return;
    ctx.stopTimer(BlinkTimer);
    ctx.close();
}

// The picture's words are painted; the link's line is the box's text.
std::string AboutBox::text() const
{
    std::string words = LinkText;
    words.erase(0, words.find_first_not_of(' '));
    words.erase(words.find_last_not_of(' ') + 1);
    return words;
}

void AboutBox::click(PopupContext& ctx, int x, int y)
{
    // The timer goes first, so no more blinking is asked for while the home page is being opened.
    ctx.stopTimer(BlinkTimer);
    if (inLinkArea(x, y))
        openHomePage();
    ctx.close();
}

std::string AboutBox::configuredHomePage() { return PIMWICK_HOME_PAGE; }  // set when the program is configured

void AboutBox::openHomePage()
{
    const std::string url = m_homePage;
    // With no home page the link would lead nowhere: the local help page it is.
    if (url.empty()) {
        m_platform.desktop.showHelp(FindFileIgnoringCase(".", HelpFileName));
        return;
    }
    std::error_code ec;
    // An existing page is kept as it stands. With the error code passed, a failed check counts as
    // "not there" instead of throwing, and the page is then written. The browser below gets the
    // address itself, not this page.
    if (!std::filesystem::exists(FindFileIgnoringCase(".", PageFile), ec)) {
        std::string html = HomePageHtml(url);
        m_platform.files.save(PageFile, Bytes(html.begin(), html.end()));
    }
    if (!m_platform.desktop.openUrl(url))
        m_platform.prompts.message(NoBrowserMessage);
}

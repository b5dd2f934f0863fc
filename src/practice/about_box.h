// The title picture with a blinking mascot and the home-page link line.
#pragma once
#include "keyboard/dib.h"
#include "platform/popup_host.h"
#include "practice/about_closing.h"

#include <cstdint>
#include <string>

struct Platform;

class AboutBox : public ModalPopup {
public:
    static constexpr int BlinkTimer = 1;
    static constexpr int TitlePicture = 118;  // 320 x 240, with its own colour table
    static constexpr int BlinkPicture = 138;  // 70 x 40
    static constexpr Rect BlinkArea{128, 100, 198, 140};
    static constexpr Rect LinkTextArea{25, 202, 298, 218};
    static constexpr const char* LinkText = "    Please click here to visit Pimwick's home.    ";
    static constexpr const char* PageFile = "Pim.htm";

    // The home page is the installation's; empty: none.
    AboutBox(Platform& platform, std::string homePage, AboutClosing closing);

    Size clientSize() const override { return {320, 240}; }
    void paint(PopupContext& ctx) override;
    void timer(PopupContext& ctx, int id) override;
    void click(PopupContext& ctx, int x, int y) override;
    void key(PopupContext& ctx, uint8_t ch) override;  // Escape closes it, for those without a mouse
    std::string text() const override;

    // The home page the program was configured with; empty when none was.
    static std::string configuredHomePage();
    // Shown when the desktop has no browser for the home page.
    static constexpr const char* NoBrowserMessage = "No web browser could be started to show Pimwick's home page.";
    static bool inLinkArea(int x, int y) { return x > 5 && x < 310 && y > 202 && y < 215; }

private:
    void blink(PopupContext& ctx);
    void openHomePage();

    Platform& m_platform;
    std::string m_homePage;
    AboutClosing m_closing;
    Canvas m_title{320, 240};  // the title picture as painted, for drawing parts back
    bool m_blinkShown = false;
    int m_ticks = 0;
};

// The small page that points at the home page, for a desktop that opens files only.
std::string HomePageHtml(const std::string& url);

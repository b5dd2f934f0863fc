// The stepping of the "User Defined Speed" scroll bar, kept apart from the widget.
#pragma once
#include <string>

class SpeedBarStepper {
public:
    static constexpr int Minimum = 100;
    static constexpr int Maximum = 10000;
    static constexpr int Step = 100;
    static constexpr int Opening = 1000;  // the dialog always opens here

    enum class Notification { LineLeft, LineRight, PageLeft, PageRight, ThumbTrack, ThumbPosition, EndScroll };

    // One scroll-bar notification; thumbAt is where the thumb was dropped (ThumbPosition).
    void notify(Notification n, int thumbAt = 0);

    int thumb() const { return m_thumb; }  // where the scroll bar's thumb stands
    int value() const { return m_value; }  // the interval in ms that OK returns
    std::string text() const { return FormatSeconds(m_value); }

    // "%2d.%1.1d" of whole seconds and tenths: 1000 ms is " 1.0".
    static std::string FormatSeconds(int ms);

private:
    int m_thumb = Opening;
    int m_value = Opening;
};

// The stepping of the "User Defined Speed" scroll bar, kept apart from the widget.
#include "typing/speed_bar.h"

#include <cstdio>

void SpeedBarStepper::notify(Notification n, int thumbAt)
{
    int p = m_thumb;  // every notification reads the bar's current position first
    switch (n) {
    case Notification::LineLeft:
        p = p - Step > Minimum ? p - Step : Minimum;
        m_thumb = p;
        break;
    case Notification::LineRight:
        p = p + Step < Maximum ? p + Step : Maximum;
        m_thumb = p;
        break;
    case Notification::ThumbPosition:
        // The thumb lands on the multiple of 100 below the drop point; the value
        // follows with the end-of-scroll notification that comes next.
        m_thumb = thumbAt < Minimum ? Minimum : thumbAt > Maximum ? Maximum : thumbAt / Step * Step;
        break;
    default:
        break;
    }
    m_value = p;
}

std::string SpeedBarStepper::FormatSeconds(int ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%2d.%1.1d", ms / 1000, (ms / 100) % 10);
    return text;
}

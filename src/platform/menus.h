// The window's two menu bars: check marks, greying, item texts and which bar shows.
#pragma once
#include <string>

enum class MenuBar { TypingClass, Racing };

class Menus {
public:
    virtual ~Menus() = default;
    // Operations act on the current bar, as the window's menu does.
    virtual void setChecked(int id, bool checked) = 0;
    virtual bool isChecked(int id) const = 0;
    virtual void setEnabled(int id, bool enabled) = 0;
    virtual bool isEnabled(int id) const = 0;
    virtual void setText(int id, const std::string& text) = 0;
    virtual std::string text(int id) const = 0;
    virtual void setBar(MenuBar bar) = 0;
    virtual MenuBar bar() const = 0;
    virtual void redrawBar() = 0;
};

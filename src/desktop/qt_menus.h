// Both menu bars built from their tables as Qt menus; one of them shows in the
// window's menu bar at a time.
#pragma once
#include "platform/menus.h"

#include <QList>
#include <functional>
#include <map>

class QAction;
class QMainWindow;
class QMenu;

class QtMenus : public Menus {
public:
    QtMenus(QMainWindow& window, std::function<void(int id)> onCommand);
    void setChecked(int id, bool checked) override;
    bool isChecked(int id) const override;
    void setEnabled(int id, bool enabled) override;
    bool isEnabled(int id) const override;
    void setText(int id, const std::string& text) override;
    std::string text(int id) const override;
    void setBar(MenuBar bar) override;
    MenuBar bar() const override { return m_current; }
    void redrawBar() override;

    // The titles of the bar's menus as shown, for tests and accessibility.
    QStringList barTitles() const;
    QAction* action(MenuBar bar, int id) const;

private:
    struct Bar {
        QList<QMenu*> menus;
        std::map<int, QAction*> actions;
    };
    Bar& bar(MenuBar which) const;  // made on first use
    Bar build(MenuBar which) const;
    void returnKeysToTheGame() const;
    QAction* current(int id) const { return action(m_current, id); }

    QMainWindow& m_window;
    std::function<void(int)> m_onCommand;
    mutable std::map<MenuBar, Bar> m_bars;
    MenuBar m_current = MenuBar::TypingClass;
};

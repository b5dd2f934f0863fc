// Both menu bars built from their tables as Qt menus; one of them shows in the
// window's menu bar at a time.
#include "desktop/qt_menus.h"

#include "app/menu_tables.h"
#include "platform/cp1252.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <vector>

namespace {
// The game decides every check mark itself, so Qt's own toggling on a click is
// undone before the command runs; the mark lives in this property.
constexpr char CheckedProperty[] = "pimwickChecked";

// A popup menu's name for screen readers is its title as read: without the
// mnemonic's ampersand ("&&" stands for one). Without a name it is an unnamed "popup menu".
QMenu* named(QMenu* menu)
{
    const QString title = menu->title();
    QString name;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == QLatin1Char('&') && i + 1 < title.size())
            ++i;
        name += title[i];
    }
    menu->setAccessibleName(name);
    return menu;
}
}  // namespace

// Each bar is made on its first use: the typing class's once the title box is
// up (making both cost a tenth of the time to the first window), the racing
// game's with the first race.
QtMenus::QtMenus(QMainWindow& window, std::function<void(int id)> onCommand)
    : m_window(window), m_onCommand(std::move(onCommand))
{
}

QtMenus::Bar& QtMenus::bar(MenuBar which) const
{
    auto it = m_bars.find(which);
    if (it == m_bars.end())
        it = m_bars.emplace(which, build(which)).first;
    return it->second;
}

QtMenus::Bar QtMenus::build(MenuBar which) const
{
    Bar bar;
    std::vector<QMenu*> open;
    auto addItem = [&](int id, const std::string& text, bool checked, bool greyed) {
        QAction* a = open.back()->addAction(DecodeCp1252(text));
        a->setCheckable(checked);
        a->setChecked(checked);
        a->setProperty(CheckedProperty, checked);
        a->setEnabled(!greyed);
        QObject::connect(a, &QAction::triggered, a, [this, a, id] {
            bool stillChecked = a->property(CheckedProperty).toBool();
            a->setCheckable(stillChecked);
            a->setChecked(stillChecked);
            if (m_onCommand)
                m_onCommand(id);
        });
        bar.actions[id] = a;
    };
    for (const MenuRowSpec& row : MenuTable(which)) {
        switch (row.kind) {
        case MenuRow::Popup:
            if (open.empty()) {
                open.push_back(named(new QMenu(DecodeCp1252(row.text), &m_window)));
                bar.menus.push_back(open.back());
                QObject::connect(open.back(), &QMenu::aboutToHide, &m_window, [this] { returnKeysToTheGame(); });
            } else {
                open.push_back(named(open.back()->addMenu(DecodeCp1252(row.text))));
            }
            break;
        case MenuRow::End: open.pop_back(); break;
        case MenuRow::Separator: open.back()->addSeparator(); break;
        case MenuRow::Item: addItem(row.id, row.text, row.checked, row.greyed); break;
        case MenuRow::Range:
            for (int i = 0; i < row.count; ++i)
                addItem(row.id + i, ExpandRangeText(row.text, i + 1), row.checked && i == 0, row.greyed);
            break;
        }
    }
    return bar;
}

QAction* QtMenus::action(MenuBar which, int id) const
{
    const Bar& b = bar(which);
    auto it = b.actions.find(id);
    return it == b.actions.end() ? nullptr : it->second;
}

void QtMenus::setChecked(int id, bool checked)
{
    if (QAction* a = current(id)) {
        // Only a checked item is checkable, so unchecked ones show no empty box.
        a->setProperty(CheckedProperty, checked);
        a->setCheckable(checked);
        a->setChecked(checked);
    }
}

bool QtMenus::isChecked(int id) const
{
    QAction* a = current(id);
    return a && a->property(CheckedProperty).toBool();
}

void QtMenus::setEnabled(int id, bool enabled)
{
    if (QAction* a = current(id))
        a->setEnabled(enabled);
}

bool QtMenus::isEnabled(int id) const
{
    QAction* a = current(id);
    return a && a->isEnabled();
}

void QtMenus::setText(int id, const std::string& text)
{
    if (QAction* a = current(id))
        a->setText(DecodeCp1252(text));
}

std::string QtMenus::text(int id) const
{
    QAction* a = current(id);
    return a ? EncodeCp1252(a->text()) : std::string();
}

void QtMenus::setBar(MenuBar which)
{
    m_current = which;
    QMenuBar* menuBar = m_window.menuBar();
    // The menus are owned by the window, so clearing the bar only detaches them.
    menuBar->clear();
    for (QMenu* m : bar(which).menus)
        menuBar->addMenu(m);
    // Tells screen readers which bar is showing.
    menuBar->setAccessibleName(which == MenuBar::Racing ? QCoreApplication::translate("QtMenus", "Racing game menu")
                                                        : QCoreApplication::translate("QtMenus", "Typing class menu"));
}

void QtMenus::redrawBar() { m_window.menuBar()->update(); }

// A menu closed by Escape leaves the menu bar holding the keyboard, so that the
// next letters would open menus by their mnemonics. Once no menu is open any
// more (moving to the next menu closes one and opens another), the keys go back
// to the play field, which also ends the bar's keyboard mode.
void QtMenus::returnKeysToTheGame() const
{
    QTimer::singleShot(0, &m_window, [this] {
        QMenuBar* menuBar = m_window.menuBar();
        if (QApplication::activePopupWidget() || !menuBar->hasFocus())
            return;
        if (QWidget* field = m_window.centralWidget())
            field->setFocus(Qt::OtherFocusReason);
    });
}

QStringList QtMenus::barTitles() const
{
    QStringList titles;
    for (QAction* a : m_window.menuBar()->actions())
        titles << a->text();
    return titles;
}

// Tab follows reading order in every dialog: each dialog is shown and Tab is
// pressed round its controls, as a learner who cannot see the screen moves.
#include "every_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {
// The controls Tab can reach, in the order of the focus chain. Controls greyed
// at the start are enabled first, so that their place is checked too.
std::vector<QWidget*> tabStops(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>())
        w->setEnabled(true);
    std::vector<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(window))
            stops.push_back(w);
    return stops;
}

// The controls in the order Tab visits them from the first round to it again:
// what a learner meets. Empty, with what went wrong, when Tab stays put in a
// control (a trap) or never comes back to the first.
std::vector<QWidget*> pressTabRound(QWidget* first, std::string& fault)
{
    std::vector<QWidget*> visited{first};
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 50; ++i) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* to = QApplication::focusWidget();
        if (to == from) {
            fault = std::string("Tab stays in ") + (from ? from->metaObject()->className() : "nothing");
            return {};
        }
        if (to == first)
            return visited;
        visited.push_back(to);
    }
    fault = "Tab does not come back to where it started";
    return {};
}

// Where a control stands for reading: what stands inside a group box's frame
// reads with the group, as the eye takes the frame in at once.
QRect place(QWidget* w, QWidget* window)
{
    QRect own(w->mapTo(window, QPoint()), w->size());
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        QRect frame(g->mapTo(window, QPoint()), g->size());
        if (g->isVisibleTo(window) && frame.contains(own))
            return frame;
    }
    return own;
}

// Reading order goes down the rows and, within one, to the right; a new column
// may start higher up, to the right. So the next control is wrong when it stands
// wholly to the left and not below, or wholly above and not to the right.
bool readsBefore(const QRect& next, const QRect& previous)
{
    const bool left = next.right() < previous.left(), right = next.left() > previous.right();
    const bool above = next.bottom() < previous.top(), below = next.top() > previous.bottom();
    return (left && !below) || (above && !right);
}

bool isButton(QWidget* w) { return qobject_cast<QPushButton*>(w) != nullptr; }

// Tab goes round, so the round is read from the control standing first: the
// highest, then the leftmost; the buttons only when there is nothing else.
QWidget* readsFirst(const std::vector<QWidget*>& stops, QWidget* window)
{
    auto key = [window](QWidget* w) {
        const QRect r = place(w, window);
        return std::tuple(isButton(w), r.top(), r.left());
    };
    return *std::min_element(stops.begin(), stops.end(), [&](QWidget* a, QWidget* b) { return key(a) < key(b); });
}

// Tab enters an exclusive group of radio buttons at the checked one, as the
// arrow keys then move the choice: a landing elsewhere is returned.
QAbstractButton* uncheckedLanding(QWidget* w)
{
    auto* radio = qobject_cast<QRadioButton*>(w);
    QButtonGroup* group = radio ? radio->group() : nullptr;
    if (!group || !group->exclusive() || !group->checkedButton() || radio->isChecked())
        return nullptr;
    return radio;
}

std::string describe(QWidget* w, QWidget* window)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    const QRect r = place(w, window);
    return QString("%1 '%2' at %3,%4")
        .arg(w->metaObject()->className(), a ? a->text(QAccessible::Name) : QString())
        .arg(r.x())
        .arg(r.y())
        .toStdString();
}

std::string describe(const std::vector<QWidget*>& order, QWidget* window)
{
    std::string s;
    for (QWidget* w : order)
        s += "\n  " + describe(w, window);
    return s;
}
}  // namespace

// The dialog's push buttons (OK, Done, Cancel and the commands beside them)
// come after every other control, in their own reading order; the controls
// before them read top to bottom, left to right, a group box as one block.
TEST(FocusOrder, TabFollowsReadingOrderInEveryDialogWithTheButtonsLast)
{
    for (const DialogCase& c : EveryDialog()) {
        Everything e;
        std::unique_ptr<QWidget> dialog = c.build(e);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << c.name;
        const std::vector<QWidget*> stops = tabStops(dialog.get());
        if (stops.size() < 2)
            continue;  // one control (the help's document, the play field) has no order to keep
        // From where the dialog puts the focus round to it again, read from the top.
        QWidget* opening = QApplication::focusWidget();
        if (std::find(stops.begin(), stops.end(), opening) == stops.end())
            opening = readsFirst(stops, dialog.get());
        std::string fault;
        std::vector<QWidget*> order = pressTabRound(opening, fault);
        ASSERT_TRUE(fault.empty()) << c.name << ": " << fault;
        std::rotate(order.begin(), std::find(order.begin(), order.end(), readsFirst(order, dialog.get())), order.end());
        const std::string shown = describe(order, dialog.get());
        for (QWidget* w : order)
            EXPECT_EQ(uncheckedLanding(w), nullptr) << c.name << ": Tab lands on an unchecked " << describe(w, dialog.get());
        for (size_t i = 1; i < order.size(); ++i) {
            EXPECT_FALSE(isButton(order[i - 1]) && !isButton(order[i]))
                << c.name << ": a control after the buttons: " << describe(order[i], dialog.get()) << shown;
            EXPECT_FALSE(isButton(order[i - 1]) == isButton(order[i]) &&
                         readsBefore(place(order[i], dialog.get()), place(order[i - 1], dialog.get())))
                << c.name << ": " << describe(order[i], dialog.get()) << " after "
                << describe(order[i - 1], dialog.get()) << shown;
        }
    }
}

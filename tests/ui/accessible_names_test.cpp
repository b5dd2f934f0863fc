// Every control a learner can reach with the keyboard has a name a screen
// reader speaks: each dialog is built and shown, and every focusable widget's
// accessible name is checked; so are the menus' names and texts.
#include "every_dialog.h"

#include "analysis/analysis_report_dialog.h"
#include "analysis/error_chart.h"
#include "desktop/main_window.h"
#include "desktop/qt_menus.h"
#include "scores/high_score_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractItemView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// A list's own scroll bars and viewport are parts of the list, which is checked.
bool partOfAList(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p))
            return true;
    return false;
}

QString describe(QWidget* w)
{
    return QString("%1 '%2' (%3)").arg(w->metaObject()->className(), w->objectName(),
                                      w->property("text").toString());
}
}  // namespace

TEST(AccessibleNames, EveryFocusableControlOfEveryDialogHasOne)
{
    for (const DialogCase& c : EveryDialog()) {
        Everything e;
        std::unique_ptr<QWidget> dialog = c.build(e);
        dialog->show();
        QApplication::processEvents();
        int checked = 0;
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            // What Tab reaches, and the lists and scroll bars a screen reader shows.
            const bool control = w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractItemView*>(w) ||
                                 qobject_cast<QScrollBar*>(w);
            if (!w->isVisible() || !control || w->focusProxy() || partOfAList(w))
                continue;
            ++checked;
            EXPECT_FALSE(accessibleName(w).isEmpty()) << c.name << ": " << describe(w).toStdString();
        }
        EXPECT_GT(checked, 0) << c.name;
        EXPECT_FALSE(accessibleName(dialog.get()).isEmpty()) << c.name;
    }
}

namespace {
QStringList partNames(QWidget* w)
{
    QStringList names;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    for (int i = 0; a && i < a->childCount(); ++i)
        names << a->child(i)->text(QAccessible::Name);
    return names;
}
}  // namespace

// What is painted is there in words: the high-score rows, the chart's bars, the play field's buttons.
TEST(AccessibleNames, PaintedTablesChartsAndButtonsHaveTextEquivalents)
{
    Everything e;
    e.table[0].score = 1234, e.table[0].level = 5, e.table[0].wordsPerMinute = 31, e.table[0].accuracy = 97;
    HighScoreName::store(e.table[0], "Ann");
    HighScoreWindow scores(nullptr, e.table, e.scoreFonts, HighScoreForm::List);
    scores.show();
    auto* rows = scores.findChild<QWidget*>("table");
    ASSERT_NE(rows, nullptr);
    const QStringList names = partNames(rows);
    ASSERT_EQ(names.size(), 10);
    EXPECT_TRUE(names[0].startsWith("1. Ann, score 1234, level 5, 31 words a minute, accuracy 97 percent")) << names[0].toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rows)->role(), QAccessible::List);

    ErrorChartData data;
    data.chartLabels[0] = 'f', data.chartValues[0] = 25.f;
    data.chartLabels[1] = ';', data.chartValues[1] = 12.5f;
    const ChartActions chart{[](Canvas&, Rect) {}, [](const Canvas&) {}, [](const Canvas&) {},
                             ErrorChartBarTexts(*MakeErrorChart(data, e.fonts))};
    AnalysisChartWindow chartWindow(nullptr, chart);
    EXPECT_EQ(partNames(chartWindow.findChild<QWidget*>("bars")),
              (QStringList{"f: 25 percent wrong", "semicolon: 12 percent wrong"}));

    MainWindow window;
    window.show();
    EXPECT_EQ(partNames(window.field()), (QStringList{"PLAY", "STOP", "PAUSE"}));
    FieldText paused{"Play field", "Paused. Press RESUME to go on.", {"PLAY", "STOP", "RESUME"}};
    window.field()->setFieldText(paused);
    EXPECT_EQ(partNames(window.field()), (QStringList{"PLAY", "STOP", "RESUME"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.field())->text(QAccessible::Description),
              "Paused. Press RESUME to go on.");
}

namespace {
// Marks every text of one context as translated, so a test sees which texts go
// through the translation.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char* context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, m_context) == 0 ? QString("[%1]").arg(QString::fromUtf8(source)) : QString();
    }

private:
    const char* m_context;
};

// The menus a learner opens from a bar, submenus included.
void collectMenus(const QList<QAction*>& actions, std::vector<QMenu*>& menus)
{
    for (QAction* a : actions)
        if (QMenu* m = a->menu()) {
            menus.push_back(m);
            collectMenus(m->actions(), menus);
        }
}
}  // namespace

// A screen reader says which bar shows and names each menu it opens (its title
// as read, without the mnemonic's ampersand); every item has a text.
TEST(AccessibleNames, EveryMenuOfBothBarsHasANameAndEveryItemAText)
{
    MarkingTranslator marks("QtMenus");
    QCoreApplication::installTranslator(&marks);
    QMainWindow window;
    QtMenus menus(window, nullptr);
    std::set<std::string> barNames;
    std::vector<QMenu*> all;
    for (MenuBar bar : {MenuBar::TypingClass, MenuBar::Racing}) {
        menus.setBar(bar);
        barNames.insert(accessibleName(window.menuBar()).toStdString());
        collectMenus(window.menuBar()->actions(), all);
    }
    QCoreApplication::removeTranslator(&marks);
    EXPECT_EQ(barNames, (std::set<std::string>{"[Typing class menu]", "[Racing game menu]"}));

    QStringList names;
    for (QMenu* m : all) {
        names << accessibleName(m);
        EXPECT_EQ(names.back().toStdString(), QString(m->title()).remove('&').toStdString());
        for (QAction* a : m->actions())
            EXPECT_TRUE(a->isSeparator() || a->menu() || !a->text().trimmed().isEmpty())
                << names.back().toStdString() << ": an item without a text";
    }
    EXPECT_EQ(names.size(), 15);
    for (const char* expected : {"Game", "Predefined Key Sets", "Sound Volume", "Help", "Start Level"})
        EXPECT_TRUE(names.contains(expected)) << expected;
}

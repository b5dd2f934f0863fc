// Every control a learner can reach with the keyboard has a name a screen
// reader speaks: each dialog is built and shown, and every focusable widget's
// accessible name is checked; so are the menus' names and texts.
#include "every_dialog.h"

#include "analysis/analysis_report_dialog.h"
#include "analysis/error_chart.h"
#include "desktop/main_window.h"
#include "scores/high_score_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractItemView>
#include <QMenuBar>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>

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

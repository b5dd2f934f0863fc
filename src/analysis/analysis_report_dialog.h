// "Report and Analysis" and "Analysis Chart" on Qt.
#pragma once
#include "analysis/analysis_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>

// Declares the two dialog windows, the chart's drawing area and the two thin classes that show the
// windows behind the AnalysisReportDialog and AnalysisChartDialog interfaces. Callers use show(),
// which blocks until the user closes the window and returns the answer by value.
class QCheckBox;
class QListWidget;
class QPushButton;

class AnalysisReportWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Analysis)

public:
    AnalysisReportWindow(QWidget* parent, const AnalysisReportView& report, const ReportLook& look,
                         const std::function<void()>& print);
    ReportChoice choice() const { return m_choice; }
    bool checked() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addFigures(class QGridLayout* grid, const AnalysisReportView& report);
    // Owned by the window as its Qt parent; checked() reads it, so the window must still exist
    // then.
    QCheckBox* m_check;
    // Stays at this value unless the Back or Chart button replaces it.
    ReportChoice m_choice = ReportChoice::Dismissed;
};

class QtAnalysisReportDialog : public AnalysisReportDialog {
public:
    explicit QtAnalysisReportDialog(QWidget* parent) : m_parent(parent) {}
    AnalysisReportAnswer show(const AnalysisReportView& report, const ReportLook& look,
                              const std::function<void()>& print) override;

private:
    // Not owned; it must be valid whenever show() is called, and the dialog is centred over it if
    // it is visible.
    QWidget* m_parent;
};

// The chart area: each repaint draws the chart into the frame's client area.
class ChartArea : public QFrame {
public:
    ChartArea(QWidget* parent, const ChartActions& actions);
    Canvas pixels();  // the area's client pixels as they are on the screen

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A reference to the caller's object, used on each repaint, so it must outlive this widget.
    const ChartActions& m_actions;
};

class AnalysisChartWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Analysis)

public:
    AnalysisChartWindow(QWidget* parent, const ChartActions& actions);
    ChartChoice choice() const { return m_choice; }
    ChartArea* area() const { return m_area; }

private:
    ChartArea* m_area;
    // The answer unless Print is pressed, so closing the window counts as Done.
    ChartChoice m_choice = ChartChoice::Done;
};

class QtAnalysisChartDialog : public AnalysisChartDialog {
public:
    explicit QtAnalysisChartDialog(QWidget* parent) : m_parent(parent) {}
    ChartChoice show(const ChartActions& actions) override;

private:
    QWidget* m_parent;
};

// The report dialog on Qt: figures, a fixed-pitch list, a check box and buttons.
#pragma once
#include "platform/report_dialog.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QWidget;

class ReportWindow : public QDialog {
public:
    ReportWindow(QWidget* parent, const ReportContent& content);
    QListWidget* list() const { return m_list; }
    QCheckBox* checkBox() const { return m_check; }
    int pressed() const { return m_pressed; }

private:
    QListWidget* m_list = nullptr;
    QCheckBox* m_check = nullptr;
    int m_pressed = -1;
};

class QtReportDialog : public ReportDialog {
public:
    explicit QtReportDialog(QWidget* parent) : m_parent(parent) {}
    ReportAnswer show(const ReportContent& content) override;

private:
    QWidget* m_parent;
};

// The report dialog on Qt.
#include "desktop/qt_report_dialog.h"

#include "platform/cp1252.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a modal dialog from a ReportContent and turns the user's choice into a ReportAnswer. The
// constructor stacks the figures, the list, an optional check box and the buttons from top to
// bottom, converting their texts from CP1252. A button click stores its index and accepts the
// dialog; show() reads that index and the check box once exec() has returned. Closing the window
// without a button leaves the index at -1.
ReportWindow::ReportWindow(QWidget* parent, const ReportContent& content) : QDialog(parent)
{
    setWindowTitle(DecodeCp1252(content.title));
    auto* layout = new QVBoxLayout(this);
    auto* figures = new QFormLayout;
    for (const ReportFigure& f : content.figures) {
        auto* value = new QLineEdit(DecodeCp1252(f.value), this);
        value->setReadOnly(true);
        figures->addRow(DecodeCp1252(f.label), value);
    }
    layout->addLayout(figures);
    if (!content.listCaption.empty())
        layout->addWidget(new QLabel(DecodeCp1252(content.listCaption), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lines"));
    // Without a caption there is no label either, so the window title names the list for a screen
    // reader.
    m_list->setAccessibleName(content.listCaption.empty() ? windowTitle() : DecodeCp1252(content.listCaption));
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const std::string& line : content.lines)
        m_list->addItem(DecodeCp1252(line));
    layout->addWidget(m_list);
    if (!content.checkBoxCaption.empty()) {
        m_check = new QCheckBox(DecodeCp1252(content.checkBoxCaption), this);
        m_check->setChecked(content.checked);
        layout->addWidget(m_check);
    }
    auto* box = new QDialogButtonBox(this);
    for (int b = 0; b < int(content.buttons.size()); ++b) {
        const ReportButton& wanted = content.buttons[size_t(b)];
        QPushButton* button = box->addButton(DecodeCp1252(wanted.caption), QDialogButtonBox::ActionRole);
        button->setObjectName(QStringLiteral("button%1").arg(b));
        button->setEnabled(wanted.enabled);
        button->setDefault(b == 0);
        // b is captured by value because the loop is over when a click arrives; the second button
        // is "button1" and answers 1.
        connect(button, &QPushButton::clicked, this, [this, b] {
            m_pressed = b;
            accept();
        });
    }
    layout->addWidget(box);
}

ReportAnswer QtReportDialog::show(const ReportContent& content)
{
    ReportWindow dialog(m_parent, content);
    dialog.exec();
    // Without a check box the caller's own value goes back unchanged.
    bool checked = dialog.checkBox() ? dialog.checkBox()->isChecked() : content.checked;
    return {dialog.pressed(), checked};
}

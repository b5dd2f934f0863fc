// The list dialog on Qt.
#include "desktop/qt_list_dialog.h"

#include "platform/cp1252.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Builds the table in display order without moving the content: SortedRowOrder returns indices
// into content.rows, and table row r shows the content row at order[r]. With the order {2, 0, 1},
// content row 2 comes out on top.
QTableWidget* makeTable(const ListDialogContent& content, QWidget* parent)
{
    auto* table = new QTableWidget(int(content.rows.size()), int(content.columns.size()), parent);
    table->setObjectName(QStringLiteral("list"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);  // Tab goes on to the buttons; the arrows move between rows
    table->verticalHeader()->hide();
    for (int c = 0; c < int(content.columns.size()); ++c) {
        const ListColumn& column = content.columns[size_t(c)];
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(DecodeCp1252(column.caption)));
        table->setColumnWidth(c, column.width);
    }
    std::vector<int> order = SortedRowOrder(content.rows, content.sortColumn, content.sortOrder);
    for (int r = 0; r < int(order.size()); ++r) {
        const ListRow& row = content.rows[size_t(order[size_t(r)])];
        // Stops at the shorter of the column list and the row: two cells under three columns leave
        // the third place without an item, and cells beyond the last column are not shown.
        for (int c = 0; c < int(content.columns.size()) && size_t(c) < row.size(); ++c) {
            auto* item = new QTableWidgetItem(DecodeCp1252(row[size_t(c)]));
            if (content.columns[size_t(c)].alignRight)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    return table;
}
}  // namespace

// Keeps its own copy of the callback and the escape index; the rest of the content is only read
// here, to fill the widgets.
ListDialogWindow::ListDialogWindow(QWidget* parent, const ListDialogContent& content,
                                   std::function<ButtonAction(int)> onButton)
    : QDialog(parent), m_onButton(std::move(onButton)), m_escapeButton(content.escapeButton)
{
    setWindowTitle(DecodeCp1252(content.title));
    auto* layout = new QVBoxLayout(this);
    m_table = makeTable(content, this);
    m_table->setAccessibleName(windowTitle());
    layout->addWidget(m_table);
    auto* box = new QDialogButtonBox(this);
    for (int b = 0; b < int(content.buttons.size()); ++b) {
        // With ActionRole the box never accepts or rejects by itself, so press() alone decides
        // whether a click closes the window.
        QPushButton* button = box->addButton(DecodeCp1252(content.buttons[size_t(b)]), QDialogButtonBox::ActionRole);
        button->setObjectName(QStringLiteral("button%1").arg(b));
        button->setDefault(b == 0);
        connect(button, &QPushButton::clicked, this, [this, b] { press(b); });
    }
    layout->addWidget(box);
}

// Asks the callback first and closes only when it answers Close, or when there is no callback. Any
// other answer leaves the window open for further presses, and m_pressed is set only by the press
// that closes.
void ListDialogWindow::press(int button)
{
    if (!m_onButton || m_onButton(button) == ButtonAction::Close) {
        m_pressed = button;
        done(QDialog::Accepted);
    }
}

// Escape and the close box press the escape button when there is one.
void ListDialogWindow::reject()
{
    // The escape button's callback can keep the window open too. press() closes through done(),
    // not reject(), so it doesn't come back here.
    if (m_escapeButton >= 0)
        press(m_escapeButton);
    else
        QDialog::reject();
}

// Blocks until the window closes, then returns the index of the button that closed it, or -1 when
// it was dismissed without one.
int QtListDialog::show(const ListDialogContent& content, const std::function<ButtonAction(int)>& onButton)
{
    ListDialogWindow dialog(m_parent, content, onButton);
    dialog.exec();
    return dialog.pressed();
}

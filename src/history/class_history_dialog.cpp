// The "Class History" dialog: the list, its captions and four buttons.
#include "history/class_history_dialog.h"

#include "platform/canvas.h"
#include "platform/cp1252.h"
#include "history/history_glyphs.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {
using Column = HistoryListing::Column;

// The list box in its mode 2: owner-drawn lines of one fixed height.
class HistoryItemDelegate : public QStyledItemDelegate {
public:
    // The look is copied, but the glyphs pointer in it is still borrowed and must outlive the
    // list.
    HistoryItemDelegate(QObject* parent, const ClassHistoryLook& look) : QStyledItemDelegate(parent), m_look(look) {}
    // Draws the line on an off-screen canvas of the row's size and copies the image over, so the
    // style's own item painting is not used. The text is turned back into CP1252 because
    // DrawHistoryItem works on a byte string.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        bool selected = option.state & QStyle::State_Selected;
        Canvas item(option.rect.width(), option.rect.height());
        std::string line = EncodeCp1252(index.data().toString());
        DrawHistoryItem(item, line, m_look.listFont, selected ? Colours::White : Colours::Black,
                        selected ? Colour{0, 0, 128} : Colours::White, m_look.glyphs);
        painter->drawImage(option.rect.topLeft(), item.image());
    }
    // The same for every row, whatever its text, which the list's uniform item sizes rely on.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {700, 16}; }

private:
    ClassHistoryLook m_look;
};

// A column caption: a label that sorts the list when clicked.
class Caption : public QLabel {
public:
    Caption(const QString& text, QWidget* parent, std::function<void(int x)> clicked)
        : QLabel(text, parent), m_clicked(std::move(clicked))
    {
        setCursor(Qt::PointingHandCursor);
        setToolTip("Sort by this column; click again to reverse");
    }

protected:
    // Hands on the x position within the caption, so that one caption can serve two columns. The
    // callback is called unchecked and must not be empty.
    void mouseReleaseEvent(QMouseEvent* e) override { m_clicked(int(e->position().x())); }

private:
    std::function<void(int)> m_clicked;
};
}  // namespace

// The session is kept by reference and must outlive the dialog. m_list is created in the
// initialiser list, ahead of the other widgets, so the tab order has to be corrected further down.
ClassHistoryDialog::ClassHistoryDialog(QWidget* parent, ClassHistorySession& session, const ClassHistoryLook& look)
    : QDialog(parent), m_session(session), m_look(look), m_list(new QListWidget(this))
{
    setWindowTitle("Class History");
    setFont(QFont("Arial", 9));
    auto* grid = new QGridLayout(this);
    auto* user = new QLineEdit(DecodeCp1252(session.userName()), this);
    user->setObjectName("1051");
    user->setReadOnly(true);
    auto* userLabel = new QLabel("User :", this);
    userLabel->setBuddy(user);
    grid->addWidget(userLabel, 0, 0);
    grid->addWidget(user, 0, 1);

    // Each caption stands over its column's first character in the list's fixed-pitch font.
    Canvas measure(1, 1);
    // This canvas only measures the font. The pitch is kept at 1 or more, so that no caption gets
    // a width of zero.
    measure.selectFont(look.listFont);
    const int pitch = std::max(1, measure.charWidth('0'));
    auto* captions = new QWidget(this);
    captions->setFixedSize(720, 34);
    auto add = [&](const QString& text, int column, int columns, std::function<void(int)> clicked) {
        auto* c = new Caption(text, captions, std::move(clicked));
        // Position and width are counted in characters: at a pitch of 8 the caption at column 20,
        // 11 wide, starts at x 162 and is 88 pixels wide.
        c->setGeometry(2 + column * pitch, 0, columns * pitch, 34);
        c->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    };
    // The ranges adjoin without gaps: 0, 20, 31, 44 and 52, ending before 82. They have to follow
    // the column positions in the session's lines, or the captions stand over the wrong figures.
    add("    Date/Time", 0, 20, [this](int) { sortBy(Column::DateTime); });
    // Two columns share this caption, split after five characters: at a pitch of 8 a click at x 39
    // sorts by speed and one at x 40 by accuracy.
    add("WPM  Accu.", 20, 11, [this, pitch](int x) { sortBy(x < 5 * pitch ? Column::Wpm : Column::Accuracy); });
    add("Target/Mistypes", 31, 13, [this](int) { sortBy(Column::Targets); });
    add("Top 4 \nerrors", 44, 8, [this](int) { sortBy(Column::TopErrors); });
    add("Practiced keys", 52, 30, [this](int) { sortBy(Column::PracticedKeys); });
    grid->addWidget(captions, 1, 0, 1, 3);

    m_list->setObjectName("1038");
    m_list->setAccessibleName(QCoreApplication::translate("ClassHistoryDialog", "Class history"));
    m_list->setAccessibleDescription(QCoreApplication::translate(
        "ClassHistoryDialog", "Each game: date and time, words a minute, accuracy, targets and mistypes, the top four "
                              "errors and the practised keys"));
    // The list does not take ownership of a delegate; being its child is what gets this one
    // deleted.
    m_list->setItemDelegate(new HistoryItemDelegate(m_list, look));
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setFixedSize(720, 300);
    grid->addWidget(m_list, 2, 0, 1, 3);

    auto* done = new QPushButton("Done", this);
    done->setObjectName("1");
    done->setDefault(true);
    auto* print = new QPushButton("&Print", this);
    print->setObjectName("2");
    auto* exportText = new QPushButton("&Export text", this);
    exportText->setObjectName("3");
    auto* exportCsv = new QPushButton("Export &CSV...", this);
    exportCsv->setObjectName("exportCsv");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {done, print, exportText, exportCsv}) {
        // In a dialog a push button with auto-default takes over Enter while it has the focus.
        // With that off, Enter stays with Done.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 3);
    // Holds the dialog at the size its layout asks for, so the user can't resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Tab reads down the dialog (the list was made first); it opens in the list.
    setTabOrder(user, m_list);
    setTabOrder(m_list, done);
    m_list->setFocus();

    // Done alone ends the dialog; the other three buttons call the session and leave it open.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(print, &QPushButton::clicked, this, [this] { m_session.print(); });
    connect(exportText, &QPushButton::clicked, this, [this] { m_session.exportText(); });
    connect(exportCsv, &QPushButton::clicked, this, [this] { m_session.exportCsv(); });
    fill();
}

// Rebuilds all rows from the session, in the session's order. Clearing the list also drops the
// current selection.
void ClassHistoryDialog::fill()
{
    m_list->clear();
    for (const std::string& line : m_session.lines())
        m_list->addItem(DecodeCp1252(line));
}

// The session does the sorting and the rows are then fetched again; without the refill the old
// order would stay on the screen.
void ClassHistoryDialog::sortBy(Column column)
{
    m_session.sortBy(column);
    fill();
}

// The base reject() would end exec(), so it is not called. Qt ignores a close request when the
// dialog is still visible after reject().
void ClassHistoryDialog::reject() { m_session.print(); }

void RunClassHistoryDialog(QWidget* parent, ClassHistorySession& session, const ClassHistoryLook& look)
{
    // Blocks until the dialog ends, so the session and look need to last only for this call.
    ClassHistoryDialog dialog(parent, session, look);
    dialog.exec();
}

// The user-name box: an editable field over an always-open, sorted list.
#include "users/name_box_widget.h"

#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Joins a line edit and a list into one control that completes names. An edit by the learner
// reaches edited(), which tells additions from deletions by m_keptLength, asks onEdited for the
// outcome and shows it with the completed tail selected. A click in the list goes through picked()
// and bypasses onEdited. Both paths and the selection handlers share m_keptLength, which has to
// match the unselected length before the next change.
NameBoxWidget::NameBoxWidget(QWidget* parent, const QString& id, const NameBox& names, int maxLength)
    : QWidget(parent), m_field(new QLineEdit(this)), m_list(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_field->setObjectName(id);
    m_field->setMaxLength(maxLength);
    m_list->setObjectName(id + "list");
    m_list->setFocusPolicy(Qt::NoFocus);  // Tab goes from the field straight to the password
    m_list->setAccessibleName(QCoreApplication::translate("NameBoxWidget", "Users"));
    m_list->setFixedHeight(110);
    for (const std::string& n : names.names())
        m_list->addItem(DecodeCp1252(n));
    layout->addWidget(m_field);
    layout->addWidget(m_list);
    setFocusProxy(m_field);
    connect(m_field, &QLineEdit::textEdited, this, &NameBoxWidget::edited);
    connect(m_field, &QLineEdit::selectionChanged, this, [this] {
        // Typing replaces the selection, so only the rest counts as kept: "Anna" with "na"
        // selected keeps 2.
        m_keptLength = int(m_field->text().size()) - int(m_field->selectedText().size());
    });
    connect(m_field, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!m_field->hasSelectedText())
            m_keptLength = int(m_field->text().size());
    });
    connect(m_list, &QListWidget::itemClicked, this, &NameBoxWidget::picked);
}

std::string NameBoxWidget::text() const { return EncodeCp1252(m_field->text()); }

void NameBoxWidget::setText(const std::string& text)
{
    QSignalBlocker block(m_field);
    m_field->setText(DecodeCp1252(text));
    // Set by hand, because the blocked signals kept the selection handlers from running.
    m_keptLength = int(m_field->text().size());
}

void NameBoxWidget::edited(const QString& text)
{
    // A change that leaves more than the kept part added characters: typing or pasting.
    bool typed = text.size() > m_keptLength;
    // Take "Anna" with "na" selected, so 2 are kept: typing "n" leaves 3 characters and completes
    // again, while Backspace leaves 2 and counts as a deletion.
    m_keptLength = int(text.size());
    if (!onEdited)
        return;
    NameBox::Edit edit = onEdited(EncodeCp1252(text), typed);
    QString shown = DecodeCp1252(edit.text);
    // Also true when only the letter case differs: "anna" becomes "Anna" with an empty selection.
    if (shown != text) {
        QSignalBlocker block(m_field);
        m_field->setText(shown);
        // typedLength counts Windows-1252 bytes, one per character, so it serves as a position in
        // the QString.
        m_field->setSelection(int(edit.typedLength), int(shown.size()) - int(edit.typedLength));
        m_keptLength = int(edit.typedLength);
    }
    if (onConfirm)
        onConfirm(edit.confirm);
}

void NameBoxWidget::picked()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    setText(EncodeCp1252(item->text()));
    // A list entry is a whole name, so the button is enabled without asking the session.
    if (onConfirm)
        onConfirm(NameBox::Edit::Confirm::Enable);
    m_field->setFocus();
}

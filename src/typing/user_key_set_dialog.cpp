// The "User Defined Keyset" dialog: the characters to practise, typed by the learner.
#include "typing/user_key_set_dialog.h"

#include "keyboard/picture_font_edit_widget.h"
#include "keyboard/picture_fonts.h"
#include "platform/cp1252.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

// Asks for a set of characters in one of two edit boxes: a picture-font editor when a font is
// given, otherwise a plain text box. Later methods tell the two apart by whether m_pictureEdit is
// set. OK leads to accept, which reads the box as single-byte text, limits its length and keeps it
// with the ENTER choice for RunUserKeySetDialog to return.
UserKeySetDialog::UserKeySetDialog(QWidget* parent, const PictureFonts* pictureFont) : QDialog(parent)
{
    setWindowTitle("User Defined Keyset");
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel("Please enter the characters you want to practice.", this);
    layout->addWidget(prompt);
    if (pictureFont) {
        m_pictureEdit = new PictureFontEdit(this, PictureFontCapacity, *pictureFont, pictureFont->keyMap());
        m_pictureEdit->setObjectName("1003");
        layout->addWidget(m_pictureEdit);
    } else {
        m_edit = new QPlainTextEdit(this);
        m_edit->setObjectName("1003");
        // Tab moves on to the next control, so it cannot be typed into the set.
        m_edit->setTabChangesFocus(true);
        m_edit->setFixedHeight(80);
        layout->addWidget(m_edit);
        // The box takes no more than the set can hold, as a limited edit control does.
        connect(m_edit, &QPlainTextEdit::textChanged, this, [this] {
            QString text = m_edit->toPlainText();
            if (text.size() <= MaxCharacters)
                return;
            // Setting the text emits textChanged again; blocking it keeps this handler from
            // re-entering itself.
            QSignalBlocker block(m_edit);
            // The cut is at the end, so a character inserted in the middle of a full box pushes
            // out the last one.
            m_edit->setPlainText(text.left(MaxCharacters));
            // Replacing the text puts the cursor at the start, where further typing would go in
            // front.
            m_edit->moveCursor(QTextCursor::End);
        });
    }
    QWidget* keys = m_pictureEdit ? static_cast<QWidget*>(m_pictureEdit) : m_edit;
    keys->setAccessibleName(QCoreApplication::translate("UserKeySetDialog", "Characters to practise"));
    keys->setAccessibleDescription(prompt->text());
    m_includeEnter = new QCheckBox(" include ENTER key", this);
    m_includeEnter->setObjectName("1074");
    layout->addWidget(m_includeEnter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::string UserKeySetDialog::editText() const
{
    if (m_pictureEdit)
        return m_pictureEdit->text();
    // A line break in the box is the ENTER key, code 13: the one a learner can type.
    QString text = m_edit->toPlainText();
    text.replace('\n', QChar(13));
    return EncodeCp1252(text);
}

void UserKeySetDialog::accept()
{
    // The commit has to come before editText reads the widget.
    if (m_pictureEdit)
        m_pictureEdit->commitText();
    std::string text = editText();
    // The minimum keeps a short text from being padded with zero bytes.
    text.resize(std::min(text.size(), size_t(MaxCharacters)));
    // Stored before the base call ends exec, so the result is ready when the caller resumes.
    m_result = UserKeySetResult{text, m_includeEnter->isChecked()};
    QDialog::accept();
}

std::optional<UserKeySetResult> RunUserKeySetDialog(QWidget* parent, const PictureFonts* pictureFont)
{
    UserKeySetDialog dialog(parent, pictureFont);
    // Cancel, Escape and closing the window all end here without a set.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.result();
}

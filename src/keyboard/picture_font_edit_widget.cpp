// The picture-font edit box as a Qt widget over PictureFontEditModel.
#include "keyboard/picture_font_edit_widget.h"

#include "keyboard/picture_fonts.h"
#include "platform/canvas.h"
#include "platform/cp1252.h"

#include <QKeyEvent>
#include <QPainter>

// Feeds Qt's key, focus and paint events to the model and asks for a repaint after each change.
// The model holds the text being edited, while m_fieldText is the copy that text() returns; typing
// alters only the former, and setText, commitText or a loss of focus brings the copy up to date.
// The fonts and the key map are kept by reference, so both must outlive the widget.
PictureFontEdit::PictureFontEdit(QWidget* parent, int limit, const PictureFonts& fonts, const KeyboardLayoutMap& map)
    : QWidget(parent), m_model(limit), m_fonts(fonts), m_map(map)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFixedSize(sizeHint());
}

void PictureFontEdit::setText(const std::string& bytes)
{
    m_model.setText(bytes);
    m_fieldText = m_model.text();
    update();
}

QSize PictureFontEdit::sizeHint() const
{
    Size s = PictureFontEditModel::boxSize(m_model.limit());
    return {s.width, s.height};
}

void PictureFontEdit::paintEvent(QPaintEvent*)
{
    Canvas box(width(), height(), Colours::White);
    m_model.paint(box, m_fonts.glyphBitmap(), m_map);
    QPainter p(this);
    p.drawImage(0, 0, box.image());
    // The field's own frame, outside the 2-pixel margin of the cells.
    p.setPen(hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel beyond the given width and height, so both are reduced
    // to keep it inside the widget.
    p.drawRect(0, 0, width() - 1, height() - 1);
    if (hasFocus()) {
        CaretPosition caret = m_model.caret();
        p.fillRect(caret.x, caret.y, 1, PictureFontEditModel::Cell, Qt::black);
    }
}

void PictureFontEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Enter, Escape and focus keys belong to the dialog.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Tab ||
        key == Qt::Key_Backtab) {
        QWidget::keyPressEvent(event);
        return;
    }
    std::string bytes = key == Qt::Key_Backspace ? std::string(1, '\b') : EncodeCp1252(event->text());
    // Keys that yield no text go on to the base class, which leaves them for the parent to handle.
    if (bytes.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The outcome is not looked at: a character the model refuses still counts as handled and does
    // not travel on to the dialog.
    for (char c : bytes)
        m_model.onChar(uint8_t(c), m_fonts.pictureFontActive != 0, m_map);
    event->accept();
    update();
}

void PictureFontEdit::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_model.focusGained();
    update();
}

void PictureFontEdit::commitText()
{
    // Copied before the handler runs, so that a handler calling text() gets the new text.
    m_fieldText = m_model.text();
    if (fieldWritten)
        fieldWritten();
}

// A popup still updates the copy but does not run fieldWritten; any other loss of focus does both.
void PictureFontEdit::focusOutEvent(QFocusEvent* event)
{
    // A menu or completer popping up does not leave the field, as with a line edit.
    if (event->reason() == Qt::PopupFocusReason)
        m_fieldText = m_model.text();
    else
        commitText();
    update();
    QWidget::focusOutEvent(event);
}

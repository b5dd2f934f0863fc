// An edit box that shows its text as picture-font glyphs, for dialogs used
// while a picture font is active.
#pragma once
#include "keyboard/picture_font_edit.h"

#include <QWidget>
#include <functional>
#include <string>

class PictureFonts;

class PictureFontEdit : public QWidget {
public:
    PictureFontEdit(QWidget* parent, int limit, const PictureFonts& fonts, const KeyboardLayoutMap& map);

    // The field's text copied into the box, as a dialog does when it attaches one.
    void setText(const std::string& bytes);
    // What the owning dialog reads: the box's text as written when it last lost the focus.
    std::string text() const { return m_fieldText; }
    // Writes the box's text into the field as losing the focus does; a dialog's
    // OK calls it, because Enter closes the dialog without moving the focus.
    // Either way the field was changed or left: fieldWritten runs.
    void commitText();
    // The dialog's handler of its field "changed or left"; set by the dialog.
    std::function<void()> fieldWritten;
    const PictureFontEditModel& model() const { return m_model; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    PictureFontEditModel m_model;
    const PictureFonts& m_fonts;
    const KeyboardLayoutMap& m_map;
    std::string m_fieldText;
};

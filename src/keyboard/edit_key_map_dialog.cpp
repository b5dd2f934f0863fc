// "Edit Key Map": one key's characters, finger, flags and the map's last key,
// with the finger buttons on two hand pictures. The rules are edit_key_map's.
#include "keyboard/edit_key_map_dialog.h"

#include "keyboard/bitmap_resources.h"
#include "keyboard/dib.h"
#include "keyboard/editor_hand_pictures.h"
#include "keyboard/picture_font_edit_widget.h"
#include "keyboard/picture_fonts.h"
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Control places in pixels: the template's 223 x 153 dialog units in an 8-point face.
constexpr QSize DialogSize{356, 250};
constexpr QRect FingerGroup{8, 6, 200, 124};
// Top-left corners of the hand pictures in dialog coordinates. The finger buttons add their tip
// offsets to these same points, so a picture and its buttons move together.
constexpr QPoint LeftHandAt{18, 28}, RightHandAt{112, 28};
constexpr int FieldX = 316, LabelX = 216;

QPixmap handPicture(int id)
{
    std::optional<QImage> image = DecodeDib(LoadBitmapResource(id));
    return image ? QPixmap::fromImage(*image) : QPixmap(EditorHands::PictureSize, EditorHands::PictureSize);
}

// Holds one character at most, so the field fits the single Windows-1252 byte that the values keep
// for it.
QLineEdit* oneCharacterEdit(QWidget* parent, const char* id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(id);
    edit->setMaxLength(1);
    return edit;
}

QLabel* label(QWidget* parent, const char* text, QPoint at)
{
    auto* l = new QLabel(text, parent);
    l->move(at);
    return l;
}

// The box has no layout to size it, so adjustSize() fits it to its caption; without that a long
// caption could be cut off.
QCheckBox* checkBox(QWidget* parent, const char* id, const char* text, QPoint at)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(id);
    box->move(at);
    box->adjustSize();
    return box;
}
}  // namespace

// The order matters: show() uses the controls and the finger buttons, so both must exist before
// it. The handlers are connected last, so filling in the initial values runs none of them.
EditKeyMapDialog::EditKeyMapDialog(QWidget* parent, const EditKeyMapValues& initial, const PictureFonts* pictureFont,
                                   const KeyboardLayoutMap& map)
    : QDialog(parent), m_values(initial)
{
    setObjectName("201");
    setWindowTitle("Edit Key Map");
    setFixedSize(DialogSize);
    buildControls(pictureFont, map);
    placeFingerButtons();
    show(m_values);

    // Each handler works in three steps: read the controls, apply the rule to m_values, write the
    // result back. The result of transfer() is not looked at, so the rule also runs after a Last
    // Key message.
    connect(m_useEnter, &QCheckBox::clicked, this, [this] {
        transfer();
        AfterUseEnterClicked(m_values);
        show(m_values);
    });
    connect(m_disable, &QCheckBox::clicked, this, [this] {
        transfer();
        AfterDisableClicked(m_values);
        show(m_values);
    });
    // For each field either the glyph box or the line edit exists, never both; the pointer that is
    // not null decides which one is connected.
    for (bool shifted : {false, true}) {
        // shifted is captured by value because the handler lives on after the loop variable is
        // gone.
        auto changed = [this, shifted] {
            transfer();
            AfterCharacterFieldChanged(m_values, shifted);
            show(m_values);
        };
        // A glyph box writes its field when it is left, or at OK.
        if (PictureFontEdit* box = shifted ? m_pictureShifted : m_pictureUnshifted) {
            box->fieldWritten = changed;
            continue;
        }
        QLineEdit* field = shifted ? m_shifted : m_unshifted;
        // textEdited reports typing only and not setText(), so the show() inside the handler does
        // not call the handler again.
        connect(field, &QLineEdit::textEdited, this, changed);
        connect(field, &QLineEdit::editingFinished, this, changed);
    }
    // Checked when the field is left or Enter is pressed in it. On a bad number transfer() has
    // already shown the message, and the focus goes back to the field.
    connect(m_lastKey, &QLineEdit::editingFinished, this, [this] {
        if (!transfer())
            m_lastKey->setFocus();
    });
}

// Creates the controls but sets no values; show() does that. Only one pair of character fields is
// made, so the other pair of pointers stays null and users of them must test first. Creation order
// is also the Tab order, apart from the one correction for the glyph boxes.
void EditKeyMapDialog::buildControls(const PictureFonts* pictureFont, const KeyboardLayoutMap& map)
{
    // The group box is just a frame: pictures and finger buttons are children of the dialog, made
    // later so that they lie above it and keep dialog coordinates.
    auto* group = new QGroupBox("Finger to use", this);
    group->setGeometry(FingerGroup);
    m_leftHand = new QLabel(this);
    m_leftHand->setObjectName("1062");
    m_leftHand->setPixmap(handPicture(EditorHands::LeftHandBitmap));
    m_leftHand->setGeometry(QRect(LeftHandAt, QSize(EditorHands::PictureSize, EditorHands::PictureSize)));
    m_rightHand = new QLabel(this);
    m_rightHand->setObjectName("1061");
    m_rightHand->setPixmap(handPicture(EditorHands::RightHandBitmap));
    m_rightHand->setGeometry(QRect(RightHandAt, QSize(EditorHands::PictureSize, EditorHands::PictureSize)));

    label(this, "Key No.", {LabelX, 12});
    m_keyNumber = new QLineEdit(this);
    m_keyNumber->setObjectName("1065");
    // Shown only: transfer() never reads this field, so keyNumber stays as it was passed in.
    m_keyNumber->setReadOnly(true);
    m_keyNumber->setGeometry(FieldX, 9, 30, 22);

    label(this, "Without Shift Key", {LabelX - 2, 42});
    label(this, "With Shift Key", {LabelX - 2, 72});
    // Shared by both kinds of field. A line edit takes the whole rectangle, a glyph box only its
    // corner, keeping its own size.
    const QRect unshiftedPlace(FieldX, 39, 30, 22), shiftedPlace(FieldX, 69, 30, 22);
    if (pictureFont) {
        // Attached to the shifted field first, as the glyph boxes always were.
        m_pictureShifted = new PictureFontEdit(this, 1, *pictureFont, map);
        m_pictureShifted->setObjectName("1064");
        m_pictureShifted->move(shiftedPlace.topLeft());
        m_pictureUnshifted = new PictureFontEdit(this, 1, *pictureFont, map);
        m_pictureUnshifted->setObjectName("1063");
        m_pictureUnshifted->move(unshiftedPlace.topLeft());
        setTabOrder(m_keyNumber, m_pictureUnshifted);  // Tab still reads top down
    } else {
        m_unshifted = oneCharacterEdit(this, "1063");
        m_unshifted->setGeometry(unshiftedPlace);
        m_shifted = oneCharacterEdit(this, "1064");
        m_shifted->setGeometry(shiftedPlace);
    }
    label(this, "Last Key", {LabelX, 102});
    m_lastKey = new QLineEdit(this);
    m_lastKey->setObjectName("1068");
    m_lastKey->setGeometry(FieldX, 99, 30, 22);
    // The labels are not tied to their fields, so a screen reader gets the name from here. Null is
    // accepted because one pair of character fields does not exist.
    auto name = [](QWidget* w, const char* text) {
        if (w)
            w->setAccessibleName(QCoreApplication::translate("EditKeyMapDialog", text));
    };
    name(m_keyNumber, "Key No.");
    name(m_unshifted, "Without Shift Key");
    name(m_pictureUnshifted, "Without Shift Key");
    name(m_shifted, "With Shift Key");
    name(m_pictureShifted, "With Shift Key");
    name(m_lastKey, "Last Key");

    m_useEnter = checkBox(this, "1069", "Use ENTER key", {12, 136});
    m_disable = checkBox(this, "1075", "Disable this key", {12, 158});
    m_noShift = checkBox(this, "1076", "Does NOT use shift-key", {12, 180});
    m_pictureFont = checkBox(this, "1077", "Use Picture Font File", {12, 202});

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("1");
    ok->setDefault(true);
    ok->setGeometry(256, 176, 84, 26);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("2");
    cancel->setGeometry(256, 208, 84, 26);
    // OK runs this class's accept(), which may refuse to close. Cancel goes straight to reject()
    // and skips those checks.
    connect(ok, &QPushButton::clicked, this, &EditKeyMapDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The nine radio buttons sit on the finger nails, the thumb's between the hands.
void EditKeyMapDialog::placeFingerButtons()
{
    m_fingers = new QButtonGroup(this);
    m_fingers->setExclusive(true);
    // Centres a button on a nail: picture corner plus tip, less half the button's size. The left
    // index tip (56, 14) in the picture at (18, 28) gives the centre (74, 42).
    auto place = [this](const HandTip& tip, QPoint picture) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QString::number(1052 + tip.finger));
        button->setAccessibleName(QString("Finger %1").arg(tip.finger));
        QSize s = button->sizeHint();
        button->setGeometry(picture.x() + tip.x - s.width() / 2, picture.y() + tip.y - s.height() / 2, s.width(),
                            s.height());
        button->raise();
        // The finger number is the group id, so checkedId() returns the finger itself, or -1 when
        // none is checked, just as the finger value is kept.
        m_fingers->addButton(button, tip.finger);
        m_fingerButtons[tip.finger] = button;
    };
    for (const HandTip& tip : EditorHands::LeftTips)
        place(tip, LeftHandAt);
    for (const HandTip& tip : EditorHands::RightTips)
        place(tip, RightHandAt);
    // Midway between the two thumb nails: (18 + 71 + 112 + 9) / 2 = 105. This is already a dialog
    // coordinate, hence the picture offset of 0 for x, while y is still relative to the picture:
    // 28 + 47 = 75.
    const int thumbX = (LeftHandAt.x() + EditorHands::LeftThumb.x + RightHandAt.x() + EditorHands::RightThumb.x) / 2;
    place(HandTip{Finger::Thumb, thumbX, EditorHands::LeftThumb.y}, {0, LeftHandAt.y()});
}

// Reads whichever kind of field exists. An empty line edit gives an empty string, as substr(0, 1)
// accepts that.
std::string EditKeyMapDialog::characterField(bool shifted) const
{
    if (PictureFontEdit* box = shifted ? m_pictureShifted : m_pictureUnshifted)
        return box->text();
    return EncodeCp1252((shifted ? m_shifted : m_unshifted)->text()).substr(0, 1);
}

void EditKeyMapDialog::setCharacterField(bool shifted, const std::string& text)
{
    if (PictureFontEdit* box = shifted ? m_pictureShifted : m_pictureUnshifted) {
        box->setText(text);  // the field and the box both: no handler runs
        return;
    }
    QLineEdit* field = shifted ? m_shifted : m_unshifted;
    QString shown = DecodeCp1252(text);
    // setText() would move the cursor to the end and drop the selection and undo history, so an
    // unchanged field is left alone while the user types.
    if (field->text() != shown)
        field->setText(shown);
}

// Writes all values into the controls. It is called from within the handlers, so it must not set
// off signals that lead back to them.
void EditKeyMapDialog::show(const EditKeyMapValues& v)
{
    m_keyNumber->setText(QString::number(v.keyNumber));
    setCharacterField(false, v.unshifted);
    setCharacterField(true, v.shifted);
    // Any finger outside the button range, such as -1, means no choice and clears the checked
    // button instead of indexing the array.
    if (v.finger >= 0 && v.finger <= Finger::Thumb) {
        m_fingerButtons[size_t(v.finger)]->setChecked(true);
    } else if (QAbstractButton* checked = m_fingers->checkedButton()) {
        m_fingers->setExclusive(false);  // an exclusive group cannot be left without a choice otherwise
        checked->setChecked(false);
        m_fingers->setExclusive(true);
    }
    // Tab enters the finger buttons at the checked one (else the first), which the arrows then move.
    QAbstractButton* landing = m_fingers->checkedButton() ? m_fingers->checkedButton() : m_fingers->buttons().front();
    for (QAbstractButton* b : m_fingers->buttons())
        b->setFocusPolicy(b == landing ? Qt::StrongFocus : Qt::ClickFocus);
    m_useEnter->setChecked(v.useEnter);
    // Text that was not a number is replaced here by the last number read, since transfer() did
    // not store it.
    m_lastKey->setText(QString::number(v.lastKey));
    m_disable->setChecked(v.disable);
    m_noShift->setChecked(v.noShift);
    m_pictureFont->setChecked(v.pictureFont);
}

// Reads all the controls before judging Last Key, so the other values are up to date even when it
// returns false. From 47, the text "12" stores 12 and returns true; "60" stores 60 but returns
// false; "abc" leaves 47 and returns false. Both failures show the range message, so callers need
// not.
bool EditKeyMapDialog::transfer()
{
    m_values.unshifted = characterField(false);
    m_values.shifted = characterField(true);
    m_values.finger = m_fingers->checkedId();
    m_values.useEnter = m_useEnter->isChecked();
    m_values.disable = m_disable->isChecked();
    m_values.noShift = m_noShift->isChecked();
    m_values.pictureFont = m_pictureFont->isChecked();
    bool isNumber = false;
    int lastKey = m_lastKey->text().trimmed().toInt(&isNumber);
    if (isNumber)
        m_values.lastKey = lastKey;
    if (isNumber && LastKeyInRange(lastKey))
        return true;
    QMessageBox::warning(this, windowTitle(), EditKeyMapText::RangeMessage);
    return false;
}

// Glyph boxes are committed first because they write their fields only when left; otherwise
// transfer() would read the old characters. The dialog stays open if Last Key is bad or
// OkRefusal() objects.
void EditKeyMapDialog::accept()
{
    // Enter closes the dialog without moving the focus: take what was just typed.
    for (PictureFontEdit* box : {m_pictureShifted, m_pictureUnshifted})
        if (box)
            box->commitText();
    if (!transfer()) {
        m_lastKey->setFocus();
        return;
    }
    // Asked only after a successful transfer(), so it judges what the controls show now and a Last
    // Key that is in range.
    if (std::optional<std::string> refusal = OkRefusal(m_values)) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(*refusal));
        return;
    }
    QDialog::accept();
}

// OK and Cancel both end here. The handlers are removed before the base class hides the dialog;
// one running during the close would transfer again and could change the values that run()
// returns.
void EditKeyMapDialog::done(int result)
{
    // Closing takes the focus from a glyph box: that is no field left by the learner.
    for (PictureFontEdit* box : {m_pictureShifted, m_pictureUnshifted})
        if (box)
            box->fieldWritten = nullptr;
    QDialog::done(result);
}

// Blocks until the dialog is closed. The outcome takes its own copy of the values, as the dialog
// is destroyed on return. After Cancel they are not the initial values but those of the last
// transfer, so callers must check accepted before using the key's fields.
EditKeyMapOutcome QtEditKeyMap::run(const EditKeyMapValues& initial, const PictureFonts* pictureFont,
                                    const KeyboardLayoutMap& map)
{
    EditKeyMapDialog dialog(m_parent, initial, pictureFont, map);
    bool accepted = dialog.exec() == QDialog::Accepted;
    return {accepted, dialog.transferred()};
}

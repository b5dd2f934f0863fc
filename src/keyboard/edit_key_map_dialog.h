// "Edit Key Map": one key's characters, finger, flags and the map's last key,
// with the finger buttons on two hand pictures. The rules are edit_key_map's.
#pragma once
#include "keyboard/edit_key_map.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class PictureFontEdit;

class EditKeyMapDialog : public QDialog {
public:
    EditKeyMapDialog(QWidget* parent, const EditKeyMapValues& initial, const PictureFonts* pictureFont,
                     const KeyboardLayoutMap& map);
    // The values as last transferred from the controls (by a field handler or OK).
    const EditKeyMapValues& transferred() const { return m_values; }

    void accept() override;
    void done(int result) override;

private:
    void buildControls(const PictureFonts* pictureFont, const KeyboardLayoutMap& map);
    void placeFingerButtons();
    void show(const EditKeyMapValues& v);  // values into the controls
    bool transfer();                        // controls into the values; false on a bad Last Key
    std::string characterField(bool shifted) const;
    void setCharacterField(bool shifted, const std::string& text);

    EditKeyMapValues m_values;
    QLineEdit* m_keyNumber = nullptr;
    QLineEdit* m_unshifted = nullptr;
    QLineEdit* m_shifted = nullptr;
    PictureFontEdit* m_pictureUnshifted = nullptr;
    PictureFontEdit* m_pictureShifted = nullptr;
    QLineEdit* m_lastKey = nullptr;
    QCheckBox* m_useEnter = nullptr;
    QCheckBox* m_disable = nullptr;
    QCheckBox* m_noShift = nullptr;
    QCheckBox* m_pictureFont = nullptr;
    QLabel* m_leftHand = nullptr;
    QLabel* m_rightHand = nullptr;
    QButtonGroup* m_fingers = nullptr;
    std::array<QRadioButton*, 9> m_fingerButtons{};
};

// The dialog behind the game's port.
class QtEditKeyMap : public EditKeyMapPort {
public:
    explicit QtEditKeyMap(QWidget* parent) : m_parent(parent) {}
    EditKeyMapOutcome run(const EditKeyMapValues& initial, const PictureFonts* pictureFont,
                          const KeyboardLayoutMap& map) override;

private:
    QWidget* m_parent;
};

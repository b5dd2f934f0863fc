// The "User Defined Keyset" dialog: the characters to practise, typed by the learner.
#pragma once
#include "typing/user_key_set_port.h"

#include <QCoreApplication>
#include <QDialog>
#include <optional>

class PictureFonts;
class PictureFontEdit;
class QCheckBox;
class QPlainTextEdit;

class UserKeySetDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Typing)

public:
    static constexpr int MaxCharacters = 255;
    static constexpr int PictureFontCapacity = 95;

    // With a picture font, the edit box is the picture-font box of 95 characters.
    UserKeySetDialog(QWidget* parent, const PictureFonts* pictureFont);
    UserKeySetResult result() const { return m_result; }

    void accept() override;  // takes the controls' values, then closes
    QPlainTextEdit* edit() const { return m_edit; }

private:
    std::string editText() const;

    QPlainTextEdit* m_edit = nullptr;
    PictureFontEdit* m_pictureEdit = nullptr;
    QCheckBox* m_includeEnter = nullptr;
    UserKeySetResult m_result;
};

std::optional<UserKeySetResult> RunUserKeySetDialog(QWidget* parent, const PictureFonts* pictureFont);

class QtUserKeySet : public UserKeySetPort {
public:
    explicit QtUserKeySet(QWidget* parent) : m_parent(parent) {}
    std::optional<UserKeySetResult> ask(const PictureFonts* pictureFont) override
    {
        return RunUserKeySetDialog(m_parent, pictureFont);
    }

private:
    QWidget* m_parent;
};

// Dialogs 190 ("Highscores", with or without the name field) and 191 ("Reset Highscores List") on Qt.
#pragma once
#include "scores/high_score_dialogs.h"

#include <QCoreApplication>
#include <QDialog>

// Puts two modal Qt dialogs behind the plain interfaces that the game calls. QtHighScoreDialog and
// QtResetHighScoresDialog hold only the parent widget; each call builds a window and turns the
// result of its exec() into the return value. HighScoreWindow combines child controls with a table
// it paints itself.
class QLabel;
class QLineEdit;
class QPushButton;

class HighScoreWindow : public QDialog {
    // Provides tr() with the context "Scores" without Q_OBJECT; the class declares no signals or
    // slots of its own.
    Q_DECLARE_TR_FUNCTIONS(Scores)

public:
    static constexpr int ClientWidth = 480, ClientHeight = 360;
    HighScoreWindow(QWidget* parent, const HighScoreTable& table, const HighScoreFonts& fonts, HighScoreForm form);
    QLineEdit* nameField() const { return m_name; }
    QLabel* nameLabel() const { return m_label; }
    QPushButton* doneButton() const { return m_done; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A reference, so the table must outlive the window; the fonts are copied.
    const HighScoreTable& m_table;
    HighScoreFonts m_fonts;
    QLineEdit* m_name;
    QLabel* m_label;
    QPushButton* m_done;
};

class ResetHighScoresWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Scores)

public:
    explicit ResetHighScoresWindow(QWidget* parent);
};

class QtHighScoreDialog : public HighScoreDialog {
public:
    explicit QtHighScoreDialog(QWidget* parent) : m_parent(parent) {}
    std::optional<std::string> show(const HighScoreTable& table, const HighScoreFonts& fonts, HighScoreForm form) override;

private:
    QWidget* m_parent;
};

class QtResetHighScoresDialog : public ResetHighScoresDialog {
public:
    explicit QtResetHighScoresDialog(QWidget* parent) : m_parent(parent) {}
    bool confirmReset() override;

private:
    QWidget* m_parent;
};

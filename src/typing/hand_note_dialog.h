// The note that explains what the hand drawings show.
#pragma once
#include "typing/hand_note_port.h"

#include <QCoreApplication>
#include <QDialog>

// A modal note and the port that runs it, returning once the note is closed.
class HandNoteDialog : public QDialog {
    // Sets the translation context of tr() to Typing.
    Q_DECLARE_TR_FUNCTIONS(Typing)

public:
    explicit HandNoteDialog(QWidget* parent);
};

void RunHandNoteDialog(QWidget* parent);

class QtHandNote : public HandNotePort {
public:
    explicit QtHandNote(QWidget* parent) : m_parent(parent) {}
    void show() override { RunHandNoteDialog(m_parent); }

private:
    // Used as the dialog's parent, not owned.
    QWidget* m_parent;
};

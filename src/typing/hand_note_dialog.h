// The note that explains what the hand drawings show.
#pragma once
#include <QDialog>

class HandNoteDialog : public QDialog {
public:
    explicit HandNoteDialog(QWidget* parent);
};

void RunHandNoteDialog(QWidget* parent);

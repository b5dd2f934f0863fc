// The note that explains what the hand drawings show.
#include "typing/hand_note_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HandNoteDialog::HandNoteDialog(QWidget* parent) : QDialog(parent)
{
    // Named for what it explains: the designer's default "Dialog" told the learner nothing.
    setWindowTitle(tr("About the Hand Drawing"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("The hand-drawing only suggests which finger to use. The relative positions among "
                               "fingers are not suggested."),
                            this);
    text->setWordWrap(true);
    text->setFixedWidth(280);
    layout->addWidget(text);
    auto* ok = new QPushButton(tr("I see !"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RunHandNoteDialog(QWidget* parent)
{
    // Can live on the stack because exec returns only after the dialog is closed.
    HandNoteDialog dialog(parent);
    dialog.exec();
}

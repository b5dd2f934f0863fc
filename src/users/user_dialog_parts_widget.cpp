// Pieces the user dialogs share: labelled fields, buttons and button states.
#include "users/user_dialog_parts.h"

#include "records/plain_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // Screen readers find a buddy's label only among its siblings: a field inside
    // a composite (the name box) is named here.
    if (buddy->accessibleName().isEmpty())
        buddy->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
    return label;
}

QLineEdit* TextField(const QString& id, int maxLength, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(id);
    field->setMaxLength(maxLength);
    return field;
}

QLineEdit* PasswordField(const QString& id, QWidget* parent)
{
    QLineEdit* field = TextField(id, int(MaxPasswordLength), parent);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

QPushButton* DialogButton(const QString& text, const QString& id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(id);
    button->setAutoDefault(false);
    return button;
}

void ApplyConfirm(QPushButton* button, NameBox::Edit::Confirm confirm)
{
    if (confirm != NameBox::Edit::Confirm::Keep)
        button->setEnabled(confirm == NameBox::Edit::Confirm::Enable);
}

void ApplyDone(QPushButton* button, NewUserChecks::Done done)
{
    if (done != NewUserChecks::Done::Keep)
        button->setEnabled(done == NewUserChecks::Done::Enable);
}

// Pieces the user dialogs share: labelled fields, buttons with their ids, and
// the button states the sessions ask for.
#pragma once
#include "users/name_box.h"
#include "users/new_user_checks.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent);
QLineEdit* PasswordField(const QString& id, QWidget* parent);  // masked, 8 characters
QLineEdit* TextField(const QString& id, int maxLength, QWidget* parent);
QPushButton* DialogButton(const QString& text, const QString& id, QWidget* parent);
void ApplyConfirm(QPushButton* button, NameBox::Edit::Confirm confirm);
void ApplyDone(QPushButton* button, NewUserChecks::Done done);

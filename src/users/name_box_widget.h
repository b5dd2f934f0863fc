// The user-name box of "Select User" and "Delete a user": an editable field
// over an always-open, sorted list. Typing completes from the list and leaves
// the completed tail selected; deleting never completes.
#pragma once
#include "users/name_box.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;

class NameBoxWidget : public QWidget {
public:
    // id: the control's id, the field's objectName; the list is named id + "list".
    NameBoxWidget(QWidget* parent, const QString& id, const NameBox& names, int maxLength);
    // Called for each change the learner makes; returns what the session made of it.
    std::function<NameBox::Edit(const std::string& text, bool typed)> onEdited;
    std::function<void(NameBox::Edit::Confirm)> onConfirm;

    QLineEdit* field() const { return m_field; }
    QListWidget* list() const { return m_list; }
    std::string text() const;
    void setText(const std::string& text);

private:
    void edited(const QString& text);
    void picked();

    QLineEdit* m_field;
    QListWidget* m_list;
    int m_keptLength = 0;  // the unselected part of the text before the last change
};

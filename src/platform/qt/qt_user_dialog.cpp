// The user dialogs on Qt.
#include "platform/qt/qt_user_dialog.h"

#include "platform/cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {
QString titleOf(UserDialogKind kind)
{
    switch (kind) {
    case UserDialogKind::Select: return QStringLiteral("Select User");
    case UserDialogKind::Add: return QStringLiteral("Become a new user");
    case UserDialogKind::Delete: return QStringLiteral("Delete a user");
    }
    // Reached only by a value outside the enumeration, which leaves the title empty.
    return {};
}
}  // namespace

// The rules are held by reference and asked again at each OK, so they must outlive the window. The
// file name box and the check box exist only for their own kind; otherwise their pointers stay
// null.
UserDialogWindow::UserDialogWindow(QWidget* parent, UserDialogKind kind, UserDialogRules& rules)
    : QDialog(parent), m_rules(rules)
{
    setWindowTitle(titleOf(kind));
    auto* form = new QFormLayout(this);
    m_name = new QComboBox(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setEditable(true);
    // A new user types a fresh name, so the existing ones are not listed.
    if (kind != UserDialogKind::Add)
        for (const std::string& name : rules.names())
            m_name->addItem(DecodeCp1252(name));
    // A combo box selects the first item added to it, so the text is cleared to keep the first
    // user from being proposed.
    m_name->setCurrentText(QString());
    form->addRow(QStringLiteral("&Name:"), m_name);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("&Password:"), m_password);
    if (kind == UserDialogKind::Add) {
        m_fileName = new QLineEdit(this);
        m_fileName->setObjectName(QStringLiteral("fileName"));
        form->addRow(QStringLiteral("&File name:"), m_fileName);
    }
    if (kind == UserDialogKind::Delete) {
        m_deleteHistory = new QCheckBox(QStringLiteral("Delete the history file too"), this);
        m_deleteHistory->setObjectName(QStringLiteral("deleteHistory"));
        form->addRow(m_deleteHistory);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through the accept() override and so through the rules, while Cancel closes without
    // asking them.
    connect(buttons, &QDialogButtonBox::accepted, this, &UserDialogWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

UserFields UserDialogWindow::fields() const
{
    UserFields f;
    f.name = EncodeCp1252(m_name->currentText());
    f.password = EncodeCp1252(m_password->text());
    // When there is no such box, the field keeps its default.
    if (m_fileName)
        f.fileName = EncodeCp1252(m_fileName->text());
    f.deleteHistory = m_deleteHistory && m_deleteHistory->isChecked();
    return f;
}

// The rules decide whether the dialog may close.
void UserDialogWindow::accept()
{
    // A refusal leaves the dialog open with its entries as typed, ready for another try.
    if (m_rules.confirm(fields()))
        QDialog::accept();
}

bool QtUserDialog::run(UserDialogKind kind, UserDialogRules& rules)
{
    UserDialogWindow dialog(m_parent, kind, rules);
    // Accepted therefore means that the rules confirmed the fields.
    return dialog.exec() == QDialog::Accepted;
}

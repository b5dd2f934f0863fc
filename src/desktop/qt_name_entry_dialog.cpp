// The name-entry dialog on Qt.
#include "desktop/qt_name_entry_dialog.h"

#include "platform/translation.h"
#include "platform/cp1252.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Asks for one line of text in a modal window and returns it encoded in code page 1252. The
// constructor builds the prompt, edit box and buttons; ask() runs the window and reads the edit
// box while the window still exists.
NameEntryWindow::NameEntryWindow(QWidget* parent, const NameEntryRequest& request) : QDialog(parent)
{
    setWindowTitle(TranslatedFromAnyContext(request.title));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(TranslatedFromAnyContext(request.prompt), this);
    m_edit = new QLineEdit(DecodeCp1252(request.initialName), this);
    m_edit->setObjectName(QStringLiteral("name"));
    // Also cuts an initial name that is longer than the limit.
    m_edit->setMaxLength(request.maxLength);
    prompt->setBuddy(m_edit);
    layout->addWidget(prompt);
    layout->addWidget(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<std::string> QtNameEntryDialog::ask(const NameEntryRequest& request)
{
    NameEntryWindow dialog(m_parent, request);
    // Cancel gives no value, while OK on an empty box gives an empty string, so callers can tell
    // them apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return EncodeCp1252(dialog.edit()->text());
}

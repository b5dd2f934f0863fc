// Dialogs 190 and 191 on Qt: controls at their fixed places, the table painted by PaintHighScores.
#include "scores/high_score_dialog.h"

#include "platform/accessible_parts_widget.h"
#include "platform/canvas.h"
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QValidator>
#include <QVBoxLayout>

namespace {
// Refuses an edit that brings a character without a Windows-1252 code; keeps 12 characters.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The line edit drops an edit for which this returns Invalid. Writing back through the
    // reference is what puts the cut text into the field. Intermediate is never returned, so a
    // text is either refused or acceptable as it stands.
    State validate(QString& text, int&) const override
    {
        std::optional<QString> kept = HighScoreName::accept(text);
        if (!kept)
            return Invalid;
        text = *kept;
        return Acceptable;
    }
};

// Uses the owner's frame while the owner is visible, otherwise the free area of the window's
// screen. Subtracting the centre of the window's own rect gives its top left corner: a 480 by 360
// window has its centre at (239, 179), so over an area centred at (959, 539) it moves to (720,
// 360).
void CentreOver(QWidget& window, QWidget* owner)
{
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry() : window.screen()->availableGeometry();
    window.move(area.center() - window.rect().center());
}
}  // namespace

// Builds the same controls for both forms; the list form then hides the name field and its label.
// The controls are children of the window and are deleted with it.
HighScoreWindow::HighScoreWindow(QWidget* parent, const HighScoreTable& table, const HighScoreFonts& fonts,
                                 HighScoreForm form)
    : QDialog(parent), m_table(table), m_fonts(fonts)
{
    setObjectName(QStringLiteral("190"));
    setWindowTitle(QStringLiteral("Highscores"));
    setFixedSize(ClientWidth, ClientHeight);
    m_label = new QLabel(QStringLiteral("Your Name:"), this);
    m_label->setObjectName(QStringLiteral("1070"));
    m_label->setGeometry(25, 325, 120, 24);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("1047"));
    m_name->setGeometry(150, 325, 180, 24);
    m_name->setMaxLength(HighScoreName::MaxLength);
    // The field is the validator's parent because setValidator does not take ownership.
    m_name->setValidator(new NameValidator(m_name));
    m_label->setBuddy(m_name);
    m_done = new QPushButton(QStringLiteral("Done"), this);
    m_done->setObjectName(QStringLiteral("1"));
    m_done->setGeometry(350, 325, 120, 28);
    // As the default button, Done is also pressed by Enter in the name field.
    m_done->setDefault(true);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    // The painted table in words, for screen readers: before the controls, as it is read.
    QStringList rows;
    for (const std::string& row : HighScoreRowTexts(table))
        rows << QString::fromStdString(row);
    auto* words = new TextRowsWidget(this, QCoreApplication::translate("HighScoreWindow", "High scores"), rows);
    words->setObjectName(QStringLiteral("table"));
    words->setGeometry(0, 55, ClientWidth, 260);
    // Created last, the widget would stand above its siblings; lower() puts it beneath them. Its
    // area ends at y 315, above the controls, which start at 325.
    words->lower();
    setTabOrder(words, m_name);
    setTabOrder(m_name, m_done);
    m_name->setAccessibleName(QCoreApplication::translate("HighScoreWindow", "Your Name"));
    const bool entry = form == HighScoreForm::Entry;
    m_name->setVisible(entry);
    m_label->setVisible(entry);
    if (entry)
        m_name->setFocus();
}

// Qt shows the children before the window gets this event, except those hidden explicitly, so
// isVisible() tells the entry form from the list form here.
void HighScoreWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Comes after the base class, which may position the dialog itself.
    move(screen()->availableGeometry().center() - rect().center());
    if (m_name->isVisible())
        m_name->setFocus();
}

// The picture is drawn from m_table at each paint, while the spoken rows were built once in the
// constructor.
void HighScoreWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    Canvas dc(painter, {width(), height()});
    PaintHighScores(dc, m_table, m_fonts);
}

// Each call builds a new window and waits in exec() until it closes. The list form returns an
// empty string for Done, so that a caller can still tell it from cancelling, which returns no
// value.
std::optional<std::string> QtHighScoreDialog::show(const HighScoreTable& table, const HighScoreFonts& fonts,
                                                   HighScoreForm form)
{
    HighScoreWindow dialog(m_parent, table, fonts, form);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return form == HighScoreForm::Entry ? EncodeCp1252(dialog.nameField()->text()) : std::string();
}

ResetHighScoresWindow::ResetHighScoresWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("191"));
    setWindowTitle(QStringLiteral("Reset Highscores List"));
    auto* layout = new QVBoxLayout(this);
    // The text breaks its line at the carriage return, as the static control shows it.
    const QString text = QStringLiteral("You are about to delete all the highscores.  \rAre you sure you want to do this?");
    auto* label = new QLabel(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
    label->setObjectName(QStringLiteral("text"));
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* reset = buttons->addButton(QStringLiteral("Reset"), QDialogButtonBox::AcceptRole);
    reset->setObjectName(QStringLiteral("1"));
    // Enter confirms the reset; Escape rejects it, as in every QDialog.
    reset->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Holds the window at the size its text and buttons need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool QtResetHighScoresDialog::confirmReset()
{
    ResetHighScoresWindow dialog(m_parent);
    // The size must be settled first, since CentreOver works from the window's current rect and
    // the dialog has not been shown yet.
    dialog.adjustSize();
    CentreOver(dialog, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

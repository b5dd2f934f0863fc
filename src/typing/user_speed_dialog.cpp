// The "User Defined Speed" dialog: a scroll bar for the interval between two keys.
#include "typing/user_speed_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

// Lets the learner set a key interval on a scroll bar whose value is owned by the stepper, not by
// the bar. The bar's signals reach onAction() and onReleased(), which turn them into stepper
// notifications, and show() then writes the stepper's thumb and text back to the bar and the
// read-only field. RunUserSpeedDialog() runs the dialog and hands out the stepper's value on OK.
UserSpeedDialog::UserSpeedDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("User Defined Speed");
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel("Please move the tab to your desired time interval between two key events", this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    m_bar = new QScrollBar(Qt::Horizontal, this);
    m_bar->setObjectName("1034");
    // The range has to be in place before the first show(), because setValue() clamps to it.
    m_bar->setRange(SpeedBarStepper::Minimum, SpeedBarStepper::Maximum);
    m_bar->setSingleStep(SpeedBarStepper::Step);
    // With a page step of 0 Qt itself moves nothing on a page click; the stepper decides how far
    // it goes.
    m_bar->setPageStep(0);
    m_bar->setTracking(false);  // dragging moves the thumb only; the drop is stepped
    m_bar->setMinimumWidth(300);
    // The arrow keys move it a step, as its arrows do.
    m_bar->setFocusPolicy(Qt::StrongFocus);
    m_bar->setAccessibleName(QCoreApplication::translate("UserSpeedDialog", "Time between two keys"));
    m_bar->setAccessibleDescription(prompt->text());
    layout->addWidget(m_bar);

    auto* row = new QHBoxLayout;
    m_seconds = new QLineEdit(this);
    m_seconds->setObjectName("1030");
    m_seconds->setReadOnly(true);
    m_seconds->setFixedWidth(60);
    row->addWidget(m_seconds);
    m_seconds->setAccessibleName(QCoreApplication::translate("UserSpeedDialog", "Seconds between two keys"));
    row->addWidget(new QLabel("second(s)", this));
    row->addStretch();
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_bar, &QScrollBar::actionTriggered, this, &UserSpeedDialog::onAction);
    connect(m_bar, &QScrollBar::sliderReleased, this, &UserSpeedDialog::onReleased);
    show();
}

// Qt emits actionTriggered after moving the slider position but before taking it over as the
// value, so the setValue() in show() replaces Qt's own step with the stepper's.
void UserSpeedDialog::onAction(int action)
{
    using N = SpeedBarStepper::Notification;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: m_stepper.notify(N::LineLeft); break;
    case QAbstractSlider::SliderSingleStepAdd: m_stepper.notify(N::LineRight); break;
    case QAbstractSlider::SliderPageStepSub: m_stepper.notify(N::PageLeft); break;
    case QAbstractSlider::SliderPageStepAdd: m_stepper.notify(N::PageRight); break;
    // Returns without show(), so the seconds field isn't rewritten until the thumb is dropped.
    case QAbstractSlider::SliderMove: m_stepper.notify(N::ThumbTrack); return;  // the thumb follows the mouse
    // Home and End land here; they pass no position on, and show() puts the bar back to what the
    // stepper holds.
    default: m_stepper.notify(N::EndScroll); break;
    }
    show();
}

void UserSpeedDialog::onReleased()
{
    using N = SpeedBarStepper::Notification;
    // With tracking off, value() is still the old one at this moment, so the drop point is read
    // from sliderPosition().
    m_stepper.notify(N::ThumbPosition, m_bar->sliderPosition());
    show();
    m_stepper.notify(N::EndScroll);
    show();
}

// Hides QWidget::show(), which isn't virtual, so exec() still opens the window through its own
// call.
void UserSpeedDialog::show()
{
    // setValue() doesn't emit actionTriggered, so this can't loop back into onAction().
    m_bar->setValue(m_stepper.thumb());
    m_seconds->setText(QString::fromStdString(m_stepper.text()));
}

std::optional<int> RunUserSpeedDialog(QWidget* parent)
{
    UserSpeedDialog dialog(parent);
    // Cancel, Escape and closing the window all end as none, which the caller can tell apart from
    // a chosen interval.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.value();
}

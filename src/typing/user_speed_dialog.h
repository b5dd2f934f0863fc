// The "User Defined Speed" dialog: a scroll bar for the interval between two keys.
#pragma once
#include "typing/speed_bar.h"
#include "typing/user_speed_port.h"

#include <QCoreApplication>
#include <QDialog>
#include <optional>

// Declares the interval dialog and QtUserSpeed, which implements UserSpeedPort by running that
// dialog over a given parent, so users of the port need no Qt type.
class QLineEdit;
class QScrollBar;

class UserSpeedDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Typing)

public:
    explicit UserSpeedDialog(QWidget* parent);
    int value() const { return m_stepper.value(); }
    QScrollBar* scrollBar() const { return m_bar; }

private:
    void onAction(int action);
    void onReleased();
    void show();

    // Holds the interval itself; the two widgets below only mirror it, and value() reads it from
    // here.
    SpeedBarStepper m_stepper;
    QScrollBar* m_bar = nullptr;
    QLineEdit* m_seconds = nullptr;
};

std::optional<int> RunUserSpeedDialog(QWidget* parent);

class QtUserSpeed : public UserSpeedPort {
public:
    explicit QtUserSpeed(QWidget* parent) : m_parent(parent) {}
    std::optional<int> ask() override { return RunUserSpeedDialog(m_parent); }

private:
    QWidget* m_parent;
};

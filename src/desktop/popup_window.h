// The modal window behind QtPopupHost: shows the popup's canvas and feeds it events.
#pragma once
#include "platform/popup_host.h"
#include "platform/scaled_field.h"

#include <QDialog>
#include <map>
#include <memory>
#include <optional>

class QTimer;

class PopupWindow : public QDialog {
    Q_OBJECT
public:
    // With the field's scaling (full screen) the popup is shown at the same scale.
    PopupWindow(ModalPopup& popup, QWidget* parent, std::optional<ScaledField> fieldScaling = std::nullopt);
    ~PopupWindow() override;
    // Called once the nested loop runs: the popup paints and starts its timers.
    void start();
    bool isClosed() const { return m_closed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;  // Escape and the window manager's close go to the popup's own rules

private:
    class Context;
    friend class Context;
    void resizeClient(Size size);
    void fitWindow();  // the window's size from the canvas's and the scale
    // A mouse position in canvas pixels; none outside the scaled picture.
    std::optional<QPoint> canvasPoint(const QMouseEvent& event) const;
    void startPopupTimer(int id, int periodMs);
    void stopPopupTimer(int id);
    void closePopup();
    void nameAfterText();

    ModalPopup& m_popup;
    std::unique_ptr<Context> m_context;
    Canvas m_canvas;
    std::optional<ScaledField> m_fieldScaling;
    std::optional<ScaledField> m_scaling;
    std::map<int, QTimer*> m_timers;
    bool m_closed = false;
};

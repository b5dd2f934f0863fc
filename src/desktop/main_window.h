// The main window: a fixed 640 x 450 play field under the menu bar. It shows the
// window canvas and turns Qt's events into the game's.
#pragma once
#include "app/window_geometry.h"
#include "desktop/designed_wait.h"
#include "platform/canvas.h"
#include "platform/full_screen.h"
#include "platform/scaled_field.h"
#include "platform/accessible_parts_widget.h"
#include "platform/window.h"
#include "platform/window_events.h"

#include <QMainWindow>
#include <functional>
#include <optional>

class WindowEvents;
class PlayFieldView;

class MainWindow : public QMainWindow, public Window, public FullScreen {
public:
    static constexpr int ClientWidth = 640;
    static constexpr int ClientHeight = 450;

    MainWindow();
    // Events go to the game from here on; until then they are dropped.
    void attach(WindowEvents& events);
    void addAccelerator(char letter, int commandId);
    // Places the shown window by the centring rule with the real frame sizes.
    void centreOnScreen(int screenWidth, int screenHeight);

    Canvas& canvas() override { return m_canvas; }
    void flush() override;
    void setTitle(const std::string& title) override;
    void close() override { QMainWindow::close(); }

    // Full screen: the field scaled below the menu bar; the centred window again on leaving.
    void enterFullScreen() override;
    void leaveFullScreen() override;
    bool isFullScreen() const override { return m_fullScreen; }

    PlayFieldView* field() const { return m_field; }
    WindowEvents* events() const { return m_events; }
    // Runs a game call and shows what it drew; during a designed wait, after it.
    void dispatch(const std::function<void(WindowEvents&)>& call);
    // The game's designed waits on this window's event loop (the clock sleeps through it).
    DesignedWait& designedWait() { return m_wait; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void recentre();
    void recentreInNewFrame();
    WindowFrame frame() const;
    // After a size change: the fixed size at the centre again, once the change is done.
    void keepPlaceLater();
    void keepPlace();

    Canvas m_canvas{ClientWidth, ClientHeight};
    DesignedWait m_wait;
    Size m_startupScreen;
    WindowFrame m_placedFrame;  // the frame the window was last centred with
    bool m_fullScreen = false;
    PlayFieldView* m_field;
    WindowEvents* m_events = nullptr;
    bool m_leftForOwnWindow = false;
    bool m_placing = false;
};

// The client area: paints the canvas, forwards keys and mouse in field coordinates.
class PlayFieldView : public QWidget, public AccessibleParts {
public:
    PlayFieldView(MainWindow& window, Canvas& canvas);
    // The field in words: its accessible name and description, which tell screen readers when they change.
    void setFieldText(const FieldText& text);
    const FieldText& fieldText() const { return m_text; }
    // The picture buttons, for screen readers: a press clicks the button's middle.
    int partCount() const override { return int(m_text.buttons.size()); }
    QString partName(int index) const override;
    QRect partRect(int index) const override;
    bool partPressable() const override { return true; }
    void pressPart(int index) override;
    void showCanvasNow();  // repaint synchronously with the canvas as it is
    // Scaled to fill the view (full screen), or at its natural size.
    void setScaled(bool scaled);
    const std::optional<ScaledField>& scaling() const { return m_scaling; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;  // Tab is a typed key here
    void resizeEvent(QResizeEvent* event) override;

private:
    // A mouse position on the field; none on the black border around a scaled one.
    std::optional<QPoint> fieldPoint(const QMouseEvent& event) const;
    void paintScaled(QPainter& painter, const QRegion& region);
    // The scaled picture's device rectangle (relative to the target) for a view rectangle.
    Rect targetPart(const QRect& view) const;

    MainWindow& m_window;
    Canvas& m_canvas;
    bool m_flushing = false;
    std::optional<ScaledField> m_scaling;
    // After an expose or a size change the picture is scaled whole again.
    void forgetScaled();
    // The field as last shown scaled; each flush scales again only what changed.
    QImage m_scaled;
    // The field the scaled picture was made from, once a flush showed all of it.
    QImage m_scaledFrom;
    FieldText m_text;
};

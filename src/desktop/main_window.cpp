// The main window: a fixed 640 x 450 play field under the menu bar. It shows the
// window canvas and turns Qt's events into the game's.
#include "desktop/main_window.h"

#include "app/command_ids.h"
#include "app/play_field_buttons.h"
#include "platform/translation.h"
#include "app/window_geometry.h"
#include "platform/changed_part.h"
#include "platform/cp1252.h"
#include "desktop/key_translation.h"
#include "platform/scaled_field_area.h"
#include "platform/window_events.h"

#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <QShortcut>
#include <QTimer>

MainWindow::MainWindow() : m_field(new PlayFieldView(*this, m_canvas))
{
    setObjectName("mainFrame");
    setCentralWidget(m_field);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void MainWindow::attach(WindowEvents& events) { m_events = &events; }

void MainWindow::dispatch(const std::function<void(WindowEvents&)>& call)
{
    if (!m_events)
        return;
    // The game is never entered again from inside one of its own waits.
    m_wait.callOrHold([this, call] {
        call(*m_events);
        flush();
    });
}

void MainWindow::addAccelerator(char letter, int commandId)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (letter - 'A'))), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, commandId] {
        dispatch([commandId](WindowEvents& g) { g.onCommand(commandId); });
    });
}

WindowFrame MainWindow::frame() const
{
    WindowFrame f;
    QRect outer = frameGeometry();
    QRect inner = geometry();
    f.frameWidth = (outer.width() - inner.width()) / 2;
    f.captionHeight = std::max(0, inner.top() - outer.top() - f.frameWidth);
    f.menuHeight = menuBar()->isVisible() ? menuBar()->height() : 0;
    return f;
}

void MainWindow::centreOnScreen(int screenWidth, int screenHeight)
{
    m_startupScreen = {screenWidth, screenHeight};
    m_placedFrame = frame();
    WindowPlacement p = CentredWindow(Size{screenWidth, screenHeight}, m_placedFrame);
    move(p.x, p.y);
}

// The window is placed as soon as it shows, before a window manager framed it:
// placed with no caption, it would sit half a caption too high. Once the frame
// is there (or changes), the window is centred again with it.
void MainWindow::recentreInNewFrame()
{
    if (m_startupScreen.width <= 0 || m_fullScreen || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    const WindowFrame now = frame();
    if (now.frameWidth == m_placedFrame.frameWidth && now.captionHeight == m_placedFrame.captionHeight)
        return;
    recentre();
}

void MainWindow::recentre()
{
    if (m_startupScreen.width > 0)
        centreOnScreen(m_startupScreen.width, m_startupScreen.height);
}

void MainWindow::keepPlaceLater()
{
    if (m_placing || m_fullScreen || m_startupScreen.width <= 0)
        return;
    m_placing = true;
    QTimer::singleShot(0, this, [this] {
        m_placing = false;
        keepPlace();
    });
}

void MainWindow::keepPlace()
{
    if (m_fullScreen || !isVisible())
        return;
    const Qt::WindowStates state = windowState();
    const SizeChange change = state & Qt::WindowMinimized   ? SizeChange::Minimised
                              : state & Qt::WindowMaximized ? SizeChange::Maximised
                                                            : SizeChange::Restored;
    std::optional<WindowPlacement> p = PlacementAfterSizeChange(change, m_startupScreen, frame());
    if (!p)
        return;
    if (change == SizeChange::Maximised)
        setWindowState(state & ~Qt::WindowMaximized);
    m_placedFrame = frame();
    // The fixed-size layout holds the size the window must have; a window manager
    // or a resize request may have given it another.
    if (size() != minimumSize())
        resize(minimumSize());
    move(p->x, p->y);
}

void MainWindow::enterFullScreen()
{
    if (m_fullScreen)
        return;
    m_fullScreen = true;
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The fixed-size layout left its limits on the window itself.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_field->setMinimumSize(0, 0);
    m_field->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_field->setScaled(true);
    showFullScreen();
    // Without a window manager nobody resizes the window: take the screen's geometry ourselves.
    if (QScreen* s = screen())
        setGeometry(s->geometry());
    m_field->setFocus();
}

void MainWindow::leaveFullScreen()
{
    if (!m_fullScreen)
        return;
    m_fullScreen = false;
    m_field->setScaled(false);
    m_field->setFixedSize(ClientWidth, ClientHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    showNormal();
    adjustSize();
    recentre();
    // Once more when the menu bar has its normal height again.
    QTimer::singleShot(0, this, [this] {
        if (!m_fullScreen)
            recentre();
    });
    m_field->setFocus();
}

// Every size change but minimising is undone: the window keeps its natural
// size at the centre, whatever was asked.
void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepPlaceLater();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    keepPlaceLater();
}

void MainWindow::flush()
{
    if (!m_field->isVisible())
        return;
    m_field->showCanvasNow();
    if (m_events)
        m_field->setFieldText(m_events->onShown());
}

void MainWindow::setTitle(const std::string& title) { setWindowTitle(TranslatedFromAnyContext(title)); }

bool MainWindow::event(QEvent* event)
{
    bool handled = QMainWindow::event(event);
    // No event tells that the frame came: it is known by the next one.
    recentreInNewFrame();
    // A menu opening takes the focus on some desktops, and so does each of our
    // own modal windows (popups, dialogs, message boxes). Coming back from them
    // is no activation: their callers repaint themselves, and the activation
    // arrives only after the game has drawn again, so its repaint would wipe
    // the presented key and the status values.
    if (event->type() == QEvent::WindowDeactivate)
        m_leftForOwnWindow = QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr;
    if (event->type() == QEvent::WindowActivate) {
        if (!m_leftForOwnWindow)
            dispatch([](WindowEvents& g) { g.onActivate(); });
        m_leftForOwnWindow = false;
    }
    return handled;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    dispatch([](WindowEvents& g) { g.onClose(); });
    event->accept();
    // The application ends with its main window, whatever else is open.
    QCoreApplication::quit();
}

namespace {
QAccessibleInterface* playFieldAccessible(const QString&, QObject* object)
{
    if (auto* view = dynamic_cast<PlayFieldView*>(object))
        return new AccessibleWithParts(view, *view, QAccessible::Canvas, QAccessible::Button);
    return nullptr;
}
}  // namespace

PlayFieldView::PlayFieldView(MainWindow& window, Canvas& canvas) : QWidget(&window), m_window(window), m_canvas(canvas)
{
    setObjectName("playField");
    QAccessible::installFactory(playFieldAccessible);
    setAccessibleName(QCoreApplication::translate("Game", "Play field"));
    m_text.name = accessibleName().toStdString();
    m_text.buttons = {"PLAY", "STOP", "PAUSE"};
    setFixedSize(MainWindow::ClientWidth, MainWindow::ClientHeight);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Its own X window, so the client area can be measured from outside. Not
    // on Wayland: there a native child is a synchronised subsurface, whose frames
    // reach the screen only with one of the window's own, so most are lost.
    if (QGuiApplication::platformName() == "xcb")
        setAttribute(Qt::WA_NativeWindow);
}

// Only a change is told: a screen reader speaks every name or description it is told of.
void PlayFieldView::setFieldText(const FieldText& text)
{
    if (text.name.empty() && text.description.empty())
        return;
    const FieldText old = std::exchange(m_text, text);
    if (text.name != old.name)
        setAccessibleName(QString::fromStdString(text.name));
    if (text.description != old.description)
        setAccessibleDescription(QString::fromStdString(text.description));
    if (text.buttons == old.buttons || !QAccessible::isActive())
        return;
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(this);
    for (int i = 0; field && i < partCount(); ++i) {
        if (text.buttons[size_t(i)] == old.buttons[size_t(i)])
            continue;
        QAccessibleEvent renamed(field->child(i), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

QString PlayFieldView::partName(int index) const { return QString::fromStdString(m_text.buttons.at(size_t(index))); }

QRect PlayFieldView::partRect(int index) const
{
    const ButtonArea& a = PlayFieldButtonAreas.at(size_t(index));
    Rect r{a.left, a.top, a.right + 1, a.bottom + 1};
    if (m_scaling)
        r = ScaledFieldArea(*m_scaling, r);
    return {r.left, r.top, r.width(), r.height()};
}

void PlayFieldView::pressPart(int index)
{
    const ButtonArea& a = PlayFieldButtonAreas.at(size_t(index));
    const int x = (a.left + a.right) / 2, y = (a.top + a.bottom) / 2;
    m_window.dispatch([x, y](WindowEvents& g) { g.onMouseDown(x, y); });
    m_window.dispatch([x, y](WindowEvents& g) { g.onMouseUp(x, y); });
}

// Only what the game drew since the last flush goes to the screen: a race tick
// changes a clock and two small figures, not the whole field. Scaled, only
// the pixels that came out otherwise than the picture shows are scaled and
// shown again: a typed key redraws a fifth of the field and changes a
// twentieth of it.
void PlayFieldView::showCanvasNow()
{
    const bool scaling = m_scaling && !m_scaled.isNull();
    QRegion region;
    for (const Rect& drawn : m_canvas.takeChanged()) {
        const Rect r = scaling && !m_scaledFrom.isNull() ? TakeChangedPart(m_canvas.image(), m_scaledFrom, drawn) : drawn;
        if (r.width() <= 0)
            continue;
        const Rect v = m_scaling ? ScaledFieldArea(*m_scaling, r) : r;
        const QRect view(v.left, v.top, v.width(), v.height());
        region += view;
        if (scaling)
            ScaleFieldPart(m_canvas.image(), *m_scaling, targetPart(view), m_scaled);
    }
    // The first flush after the picture was scaled whole shows all that was
    // drawn, since the canvas may have changed after an expose painted only a
    // part; from then on the screen shows the field as it is now.
    if (scaling && m_scaledFrom.isNull())
        m_scaledFrom = m_canvas.image().copy();
    if (region.isEmpty())
        return;
    m_flushing = true;
    repaint(region);
    m_flushing = false;
}

void PlayFieldView::forgetScaled()
{
    m_scaled = QImage();
    m_scaledFrom = QImage();
}

void PlayFieldView::setScaled(bool scaled)
{
    forgetScaled();
    if (!scaled) {
        m_scaling.reset();
        return;
    }
    m_scaling = FitField({width(), height()}, devicePixelRatioF());
    update();
}

void PlayFieldView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_scaling) {
        m_scaling = FitField({width(), height()}, devicePixelRatioF());
        forgetScaled();
    }
}

void PlayFieldView::paintEvent(QPaintEvent* event)
{
    QRect r = event->rect();
    // A paint the system asks for (expose, activation, a menu closing) shows the
    // canvas as the game last drew it; only the very first one composes the
    // field. A scaled field is asked for whole.
    if (!m_flushing && m_window.events()) {
        Rect asked = m_scaling ? Rect{0, 0, MainWindow::ClientWidth, MainWindow::ClientHeight}
                               : Rect::fromSize(r.x(), r.y(), r.width(), r.height());
        m_window.events()->onExpose(asked);
        forgetScaled();  // the game may have drawn anywhere
    }
    QPainter painter(this);
    if (m_scaling) {
        paintScaled(painter, event->region());
        return;
    }
    // Clipped to one rectangle at a time: then the raster engine copies the
    // rows itself; under the paint's whole region it sends each row through
    // its span functions, and a tall part's to other threads.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(part, m_canvas.image(), part);
    }
}

// The black border and the scaled field, only where asked: a flush asks for
// what changed, and the picture is scaled again in full only after an expose.
void PlayFieldView::paintScaled(QPainter& painter, const QRegion& region)
{
    const ScaledField& s = *m_scaling;
    const double ratio = s.devicePixelRatio;
    if (m_scaled.isNull()) {
        m_scaled = ScaleFieldImage(m_canvas.image(), s);
        m_scaled.setDevicePixelRatio(ratio);
    }
    const QRectF target(s.target.left / ratio, s.target.top / ratio, s.target.width() / ratio, s.target.height() / ratio);
    const QRegion picture(target.toAlignedRect());
    for (const QRect& border : region.subtracted(picture))
        painter.fillRect(border, Qt::black);
    for (const QRect& part : region.intersected(picture)) {
        const Rect t = targetPart(part);
        painter.setClipRect(part);  // one rectangle, as above; rounded outward on a dense screen, it stays within it
        painter.drawImage(QPointF((s.target.left + t.left) / ratio, (s.target.top + t.top) / ratio), m_scaled,
                          QRect(t.left, t.top, t.width(), t.height()));
    }
}

Rect PlayFieldView::targetPart(const QRect& view) const
{
    return ScaledTargetPart(*m_scaling, Rect::fromSize(view.x(), view.y(), view.width(), view.height()));
}

std::optional<QPoint> PlayFieldView::fieldPoint(const QMouseEvent& event) const
{
    return CanvasPointAt(m_scaling, event.position());
}

void PlayFieldView::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves full screen, as the menu item would.
    if (event->key() == Qt::Key_Escape && m_window.isFullScreen()) {
        m_window.dispatch([](WindowEvents& g) { g.onCommand(Cmd::PreferredScreenSize); });
        return;
    }
    if (std::optional<MoveKey> move = MovingKey(*event)) {
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        m_window.dispatch([move, shift](WindowEvents& g) { g.onMoveKey(*move, shift); });
        return;
    }
    std::optional<uint8_t> code = TypedCode(*event);
    if (!code) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_window.dispatch([c = *code](WindowEvents& g) { g.onChar(c); });
}

void PlayFieldView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    std::optional<QPoint> p = fieldPoint(*event);
    if (p)
        m_window.dispatch([p = *p](WindowEvents& g) { g.onMouseDown(p.x(), p.y()); });
}

void PlayFieldView::mouseMoveEvent(QMouseEvent* event)
{
    std::optional<QPoint> p = fieldPoint(*event);
    if (p)
        m_window.dispatch([p = *p](WindowEvents& g) { g.onMouseMove(p.x(), p.y()); });
}

void PlayFieldView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    std::optional<QPoint> p = fieldPoint(*event);
    if (p)
        m_window.dispatch([p = *p](WindowEvents& g) { g.onMouseUp(p.x(), p.y()); });
}

// A double-click replaces the second press, as the game's mouse rules expect.
void PlayFieldView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    std::optional<QPoint> p = fieldPoint(*event);
    if (p)
        m_window.dispatch([p = *p](WindowEvents& g) { g.onDoubleClick(p.x(), p.y()); });
}

bool PlayFieldView::focusNextPrevChild(bool) { return false; }

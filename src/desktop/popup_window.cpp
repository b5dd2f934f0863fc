// The modal window behind QtPopupHost: shows the popup's canvas and feeds it events.
#include "desktop/popup_window.h"

#include "platform/cp1252.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

// What the popup gets to act on its window. Each call goes straight to the window's private
// members, and the object belongs to that window, so its reference cannot dangle.
class PopupWindow::Context : public PopupContext {
public:
    explicit Context(PopupWindow& w) : m_window(w) {}
    Canvas& canvas() override { return m_window.m_canvas; }
    void flush() override
    {
        // repaint() paints before it returns, so the drawing shows even while the popup's code
        // keeps the event loop waiting.
        m_window.repaint();
        m_window.nameAfterText();
    }
    void resize(Size s) override { m_window.resizeClient(s); }
    void startTimer(int id, int periodMs) override { m_window.startPopupTimer(id, periodMs); }
    void stopTimer(int id) override { m_window.stopPopupTimer(id); }
    void close() override { m_window.closePopup(); }

private:
    PopupWindow& m_window;
};

// The context is built before the canvas, which works because it only stores the reference. A
// popup size of zero still gets a canvas one pixel wide or high.
PopupWindow::PopupWindow(ModalPopup& popup, QWidget* parent, std::optional<ScaledField> fieldScaling)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_popup(popup),
      m_context(std::make_unique<Context>(*this)),
      m_canvas(std::max(1, popup.clientSize().width), std::max(1, popup.clientSize().height)),
      m_fieldScaling(fieldScaling)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    fitWindow();
}

void PopupWindow::fitWindow()
{
    if (!m_fieldScaling) {
        setFixedSize(m_canvas.width(), m_canvas.height());
        return;
    }
    m_scaling = ScaledAlike(*m_fieldScaling, {m_canvas.width(), m_canvas.height()});
    const double ratio = m_scaling->devicePixelRatio;
    // The area is in device pixels, the widget's size in logical ones. Rounding up keeps the last
    // column: 801 pixels at ratio 2 make 400.5, so the window is 401 wide.
    setFixedSize(int(std::ceil(m_scaling->area.width / ratio)), int(std::ceil(m_scaling->area.height / ratio)));
}

std::optional<QPoint> PopupWindow::canvasPoint(const QMouseEvent& event) const
{
    return CanvasPointAt(m_scaling, event.position());
}

PopupWindow::~PopupWindow() = default;

void PopupWindow::start()
{
    nameAfterText();
    if (!m_closed)
        m_popup.paint(*m_context);
}

// The popup is painted: its words are its name, and a new name is announced.
void PopupWindow::nameAfterText()
{
    const QString name = DecodeCp1252(m_popup.text());
    // Runs on each flush, so an unchanged text must not set the name again.
    if (name != accessibleName())
        setAccessibleName(name);
}

void PopupWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_scaling) {
        p.drawImage(0, 0, m_canvas.image());
        return;
    }
    QImage scaled = ScaleFieldImage(m_canvas.image(), *m_scaling);
    // With the ratio set, one image pixel lands on one device pixel instead of being enlarged a
    // second time.
    scaled.setDevicePixelRatio(m_scaling->devicePixelRatio);
    p.drawImage(0, 0, scaled);
}

void PopupWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    std::optional<QPoint> at = canvasPoint(*event);
    if (!m_closed && event->button() == Qt::LeftButton && at)
        m_popup.click(*m_context, at->x(), at->y());
}

// Qt sends this in place of the second press, so a double click reaches the popup as one click and
// then one doubleClick.
void PopupWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    std::optional<QPoint> at = canvasPoint(*event);
    if (!m_closed && event->button() == Qt::LeftButton && at)
        m_popup.doubleClick(*m_context, at->x(), at->y());
}

void PopupWindow::keyPressEvent(QKeyEvent* event)
{
    // Accepted whatever it is, so no key typed at the popup travels on to the game.
    event->accept();
    // One event may carry several characters or, for a key such as Shift, none. The popup may
    // close on any of them, hence the test before each byte.
    for (char byte : EncodeCp1252(event->text())) {
        if (m_closed)
            break;
        // Without the cast, a byte above 127 could arrive negative where char is signed: 0xE9 as
        // -23, not 233.
        m_popup.key(*m_context, uint8_t(byte));
    }
}

void PopupWindow::reject()
{
    // Only the popup decides when it closes.
}

void PopupWindow::resizeClient(Size size)
{
    // The new canvas replaces the old in the same member, so references to it stay valid, but the
    // old picture is not carried over.
    m_canvas = Canvas(std::max(1, size.width), std::max(1, size.height));
    fitWindow();
}

void PopupWindow::startPopupTimer(int id, int periodMs)
{
    // A reference into the map: a new id starts as null, and the timer made below is stored
    // through it. A known id restarts its timer with the new period.
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] {
            if (!m_closed)
                m_popup.timer(*m_context, id);
        });
    }
    timer->start(periodMs);
}

void PopupWindow::stopPopupTimer(int id)
{
    auto it = m_timers.find(id);
    if (it != m_timers.end())
        it->second->stop();
}

void PopupWindow::closePopup()
{
    if (m_closed)
        return;
    // Set before done(), because the popup's handler may still be running and later events test
    // this flag.
    m_closed = true;
    for (auto& [id, timer] : m_timers)
        timer->stop();
    done(QDialog::Accepted);
}

// The floor for start-up, memory and key to pixels: a bare Qt 6 window of the
// game's size that paints its first frame as the game's window does (a filled
// field and a line of text), built and started side by side with the game by
// the measurement scripts. With --keys each key press repaints the field's big
// character box (at the window's scale of the 640 x 450 field) in another
// colour, as a typed key changes a part of the field; --full-screen shows it
// full screen.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>

class Field : public QWidget {
public:
    explicit Field(bool keys) : m_keys(keys) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 128));
        painter.setPen(Qt::yellow);
        painter.drawText(rect(), Qt::AlignCenter, "bare");
        if (m_keys)
            painter.fillRect(box(), m_presses % 2 ? Qt::white : Qt::darkGreen);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_keys)
            return QWidget::keyPressEvent(event);
        ++m_presses;
        update(box());
    }

private:
    QRect box() const
    {
        const double scale = std::min(width() / 640.0, height() / 450.0);
        return QRectF(294 * scale, 48 * scale, 48 * scale, 50 * scale).toAlignedRect();
    }

    bool m_keys;
    int m_presses = 0;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bool keys = false, full = false;
    for (int i = 1; i < argc; ++i) {
        keys = keys || std::strcmp(argv[i], "--keys") == 0;
        full = full || std::strcmp(argv[i], "--full-screen") == 0;
    }
    Field window(keys);
    window.setWindowTitle("bare");
    window.resize(640, 450);
    if (full)
        window.showFullScreen();
    else
        window.show();
    return app.exec();
}

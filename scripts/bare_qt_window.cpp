// The floor for start-up and memory: a bare Qt 6 window of the game's size
// that paints its first frame as the game's window does (a filled field and a
// line of text), built and started side by side with the game by the
// measurement scripts.
#include <QApplication>
#include <QPainter>
#include <QWidget>

class Field : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 128));
        painter.setPen(Qt::yellow);
        painter.drawText(rect(), Qt::AlignCenter, "bare");
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Field window;
    window.setWindowTitle("bare");
    window.resize(640, 450);
    window.show();
    return app.exec();
}

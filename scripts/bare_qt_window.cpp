// The floor for start-up and memory: a bare Qt 6 window of the game's size,
// built and started side by side with the game by measure-startup.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    window.resize(640, 450);
    window.show();
    return app.exec();
}

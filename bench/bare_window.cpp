// The first reference for start-up time and memory: one empty top-level window
// with a title, the least a Qt Widgets program can show.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(325, 135); // the size of the keratometry window
    window.show();
    return app.exec();
}

// The second reference for start-up time and memory: what any window with text
// pays, fonts found and glyphs drawn. One top-level window with one label in
// the program's face and size (ui/form/form.cpp, FontFor: MS Sans Serif, for which
// Liberation Sans stands in, at the 9.6 points of its ordinary text), nothing
// else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13); // 9.6 points at 96 dots per inch

    QWidget window;
    window.setWindowTitle(QStringLiteral("Text window"));
    window.resize(325, 135); // the size of the keratometry window
    QLabel label(QStringLiteral("Determine the trial lens base curve :"), &window);
    label.setFont(font);
    label.setGeometry(8, 8, 297, 25);
    window.show();
    return app.exec();
}

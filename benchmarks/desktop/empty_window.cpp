// The yardstick of the desktop measurements: an empty Qt window of the table's size, started
// and reported the way the game is.
#include "window/first_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    quintaro::shell::ReportFirstFrameIfAsked();
    QWidget window;
    window.resize(640, 480); // the table's size
    window.show();
    return QApplication::exec();
}

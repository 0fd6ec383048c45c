// The yardstick of the start-up figures: the least a program of this toolkit
// does to show a main window with a menu bar and a painted area of the same
// size, so that the time to the first painted map stands beside the time the
// toolkit itself takes on the same machine in the same run.
//
// Usage: orlavex-bare-window WIDTH HEIGHT
// Shows a window of WIDTH x HEIGHT, its menu bar included, as the program's
// settings give its size, at the top left of the screen, the area below the
// menu bar filled with one colour, until it is ended.
#include <QApplication>
#include <QColor>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace {

class FilledArea : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0xc0)); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
    const int height = argc > 2 ? std::atoi(argv[2]) : 800;
    QMainWindow window;
    for (const char* title : {"&File", "&Display", "&Time", "&Help"})
        window.menuBar()->addMenu(title);
    window.setCentralWidget(new FilledArea);
    window.resize(width, height);
    window.move(0, 0);
    window.show();
    return application.exec();
}

// The floor of the start-up benchmark: an empty Qt main window built from
// the same Qt as the programs, shown and measured the same way. An optional
// argument WIDTHxHEIGHT gives it the size of the program's window, so both
// paint the same area.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

#include "shown_report.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    int width = 0;
    int height = 0;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) == 2 && width > 0 &&
        height > 0)
        window.resize(width, height);
    window.show();
    QTimer::singleShot(0, &window,
                       [&] { startbench::ReportWhenShown(window, [] { return 0; }); });
    return app.exec();
}

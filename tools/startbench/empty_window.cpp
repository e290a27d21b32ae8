// The floor of the start-up benchmark: an empty Qt main window built from
// the same Qt as the programs, shown and measured the same way. Arguments:
//   WIDTHxHEIGHT  the size of the program's window, so both paint the same area
//   --text        the window shows one line of text and takes the style's
//                 window icon: the floor of any window that draws text (the
//                 system's font configuration and fonts load) and a style icon
//                 (the icon theme is looked up)
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "shown_report.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (int i = 1; i < argc; ++i) {
        int width = 0;
        int height = 0;
        if (std::strcmp(argv[i], "--text") == 0) {
            QApplication::setWindowIcon(app.style()->standardIcon(QStyle::SP_ComputerIcon));
            window.setCentralWidget(new QLabel("TMK27P"));
        } else if (std::sscanf(argv[i], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
            window.resize(width, height);
        }
    }
    window.show();
    QTimer::singleShot(0, &window,
                       [&] { startbench::ReportWhenShown(window, [] { return 0; }); });
    return app.exec();
}

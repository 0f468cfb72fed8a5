// The baseline of the start-up figures: a bare Qt window, shown, ending the process on its first
// paint.
#include <QApplication>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PaintWatcher watcher("QWidget", [](QWidget*) { EndProcessNow(); });
    app.installEventFilter(&watcher);
    QWidget window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

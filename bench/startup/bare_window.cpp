// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the start-up figures: a bare Qt window, shown, ending the process once its first
// paint is drawn.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "FirstPaint.h"

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QTimer::singleShot(0, this, [] { EndProcessNow(); }); }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

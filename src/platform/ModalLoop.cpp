// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModalLoop.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "platform/FloatingWindow.h"

namespace {

int modalDepth = 0;

// A transparent widget over the whole screen below the modal box: it takes every mouse press, so
// nothing under it can be clicked, focused or dragged while the box is open.
class InputShield : public QWidget {
public:
    explicit InputShield(QWidget* screen) : QWidget(screen)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(screen->rect());
        // Above every tool window, also one raised while the box is open.
        SetFloatingLayer(this, FloatingLayer::Shield);
        screen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}
};

// Ends the loop when the box is hidden (closing hides it) or destroyed.
class BoxWatcher : public QObject {
public:
    BoxWatcher(QWidget* box, QEventLoop& loop) : m_loop(loop)
    {
        box->installEventFilter(this);
        connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
};

} // namespace

void RunModal(QWidget* box)
{
    if (!box)
        return;
    QPointer<QWidget> guard(box);
    QPointer<QWidget> shield;
    if (QWidget* screen = box->parentWidget()) {
        shield = new InputShield(screen);
        shield->show();
        shield->raise();
    } else {
        box->setWindowModality(Qt::ApplicationModal);
    }
    box->show();
    box->raise();
    if (auto* floating = qobject_cast<FloatingWindow*>(box))
        floating->takeKeyboard();
    else
        box->setFocus(Qt::ActiveWindowFocusReason);

    if (guard && guard->isVisible()) {
        QEventLoop loop;
        BoxWatcher watcher(box, loop);
        ++modalDepth;
        loop.exec(QEventLoop::DialogExec);
        --modalDepth;
        if (guard)
            guard->removeEventFilter(&watcher);
    }
    // The shield dies with its screen; if the screen is still there, take the shield away now.
    delete shield.data();
}

int ModalDepth()
{
    return modalDepth;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the control-center window tests: a new agent in a temporary game folder, the
// control center opened over a stand-in main menu, and a helper that runs code inside the next
// modal loop (the pause box, the caught screen, the win sequence's boxes).
#pragma once
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "MenuTestSupport.h"
#include "platform/ModalLoop.h"
#include "rules/game/NewAgent.h"
#include "TraceTestSupport.h"
#include "ui/common/MessageBox.h"
#include "ui/control/CaughtScreen.h"
#include "ui/control/ControlCenter.h"
#include "ui/control/WinScreen.h"

namespace controltest {

// A game folder and settings of their own for the whole test program, a new agent "ace" and the
// control center open over a plain window standing in for the main menu.
class ControlFixture {
public:
    ControlFixture() : session(menutest::HomePaths(home)), state(session.state())
    {
        menutest::ClearSettings();
        CreateAgentState(state, "ace", "Here", "ace@x.net");
        menu = std::make_unique<QWidget>();
        menu->setWindowTitle("menu stand-in");
        // Off the screen, so that pointer input at a screen position reaches the control center.
        menu->setGeometry(5000, 5000, 200, 100);
        menu->show();
        Open();
    }
    ~ControlFixture()
    {
        delete control.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens a control center (again), as the menu does after a load or a sign-up.
    ControlCenter* Open()
    {
        control = new ControlCenter(session, menu.get());
        control->show();
        if (!QTest::qWaitForWindowExposed(control.data()))
            qWarning("the control center was not exposed");
        return control.data();
    }

    // Lets the window of a closed control center go, as the event loop would.
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::filesystem::path AgentFile() const { return state.paths.savedDir / "ace.mlk"; }

    QTemporaryDir home;
    uitest::TestSession session;
    GameState& state;
    std::unique_ptr<QWidget> menu;
    QPointer<ControlCenter> control;
};

// A control of `window` by its object name. A name that is not there is a fault of the test: the
// program stops and says which.
template <typename Widget = QWidget>
Widget* Part(const QWidget* window, const char* name)
{
    auto* part = window->findChild<Widget*>(name);
    if (!part)
        qFatal("no control named %s", name);
    return part;
}

// The text of a label of `window`.
inline QString TextOf(const QWidget* window, const char* name)
{
    return Part<QLabel>(window, name)->text();
}

// The floating windows of a kind that are open now, oldest first.
template <typename Window>
QList<Window*> OpenWindows(QWidget* screen)
{
    QList<Window*> open;
    if (!screen)
        return open;
    for (Window* window : screen->findChildren<Window*>())
        if (window->isVisible() && !window->isClosed())
            open.push_back(window);
    return open;
}

// Runs `step` once the next modal loop is running (checked every event-loop pass), so code that
// opens a modal box can be driven from inside it. Each step runs once.
class InsideModal : public QObject {
public:
    explicit InsideModal(int depth, std::function<void()> step) : m_depth(depth), m_step(std::move(step))
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (ModalDepth() < m_depth || !m_step)
                return;
            m_timer.stop();
            auto step = std::move(m_step);
            m_step = nullptr;
            step();
        });
        m_timer.start();
    }
    bool Ran() const { return !m_step; }

private:
    int m_depth;
    std::function<void()> m_step;
    QTimer m_timer;
};

} // namespace controltest

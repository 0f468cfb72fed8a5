// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests: a screen to float windows over (with the control center's
// work area inside it), the game folders pointed at the staged assets, and a pointer and keyboard
// that go through the window system the way real input does, so presses land on whatever widget is
// on top at that point and keys on the focused widget.
#pragma once
#include <QPoint>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/GameState.h"
#include "ui/common/GameSession.h"

namespace uitest {

// The folder the build stages `id` into.
GamePaths StagedPaths();

// A session for one test: the staged asset folder (or `paths`), no tool opener registered. Windows
// closed during the test are deleted when it ends; a control center still open goes with it.
class TestSession : public GameSession {
public:
    TestSession() : TestSession(StagedPaths()) {}
    explicit TestSession(const GamePaths& paths) : GameSession(paths) {}
    ~TestSession();
};

// A top-level screen of `size` with a 1024 x 768 work area at `workAreaAt`, made the session's
// screen. Counts the keys that reach the screen itself, to prove floating windows keep theirs.
class TestScreen : public QWidget {
public:
    explicit TestScreen(GameSession& session, QSize size = QSize(1280, 960),
                        QPoint workAreaAt = QPoint(128, 96));
    ~TestScreen() override;

    QWidget* workArea = nullptr;
    int keysSeen = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Pointer input at `pos` in `screen` coordinates, through the window system.
void Press(QWidget* screen, QPoint pos);
void MoveTo(QWidget* screen, QPoint pos);
void Release(QWidget* screen, QPoint pos);
void Click(QWidget* screen, QPoint pos);
// A press at `from`, moves in a few steps to `to`, a release at `to`.
void Drag(QWidget* screen, QPoint from, QPoint to);
// The centre of `widget` in the coordinates of `screen`.
QPoint CentreIn(QWidget* screen, const QWidget* widget);

// Two clicks through the window system, which turns the second press into a double click as a
// real pointer's would.
void DoubleClick(QWidget* screen, QPoint pos);

// The floating windows of a kind over `screen` that have not been closed, oldest first.
template <typename Window>
std::vector<Window*> OpenWindowsOf(QWidget* screen)
{
    std::vector<Window*> open;
    for (Window* window : screen->findChildren<Window*>())
        if (!window->isClosed())
            open.push_back(window);
    return open;
}

// A key through the window system: it goes to the widget with the keyboard focus.
void Key(QWidget* screen, int key);

// Top-left corner of `widget` in twips, in its parent's coordinates.
QPoint PosTwips(const QWidget* widget);

} // namespace uitest

// SPDX-License-Identifier: GPL-3.0-or-later
// The chrome every tool window shares: a floating window of the control center with its heading,
// the close cross with its larger hot area, the CLOSE button, the four invisible corner hot spots
// (cascade, snap to the top right, bottom right and bottom left), dragging with the clamps on
// release, Esc, cascade placement and the 100 ms close-all timer. A tool derives from it and adds
// its own controls; windows of other sizes move the chrome controls to their own places.
//
// Every tool window registers with its session, so the control center can close them all at once.
// The close-all timer runs only once the session sets the close-all flag
// (GameSession::closeAllTools): it fires once, 100 ms later, and closes the window. No window polls
// the flag.
#pragma once
#include <QLabel>
#include <QTimer>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/WindowGeometry.h"
#include "platform/FloatingWindow.h"
#include "ui/common/PictureButton.h"

enum class ToolPlacement { Cascade, ScreenCentre };
enum class ToolKeys { EscCloses, None };          // the cracker takes no keys
// On: the close-all flag closes the window (through its close-all timer); Off: only closing every game
// window at once (GameSession::closeGameWindows) does.
enum class CloseAllTimer { Off, On };
enum class ToolMenuClosing { Off, On };

struct ToolWindowOptions {
    QString heading;
    int widthTwips = 3765;
    int heightTwips = 3465;
    std::string background = "i-02.imz";          // a picture of the `id` folder; empty for none
    ToolPlacement placement = ToolPlacement::Cascade;
    ToolKeys keys = ToolKeys::EscCloses;
    CloseAllTimer closeAllTimer = CloseAllTimer::Off;
    ToolMenuClosing toolMenuClosing = ToolMenuClosing::Off;
    CascadeState* cascade = nullptr;              // null: the session's offsets, shared by every tool window
};

class GameSession;

class ToolWindow : public FloatingWindow {
    Q_OBJECT

public:
    // `screen` null: the session's screen. The window is placed at once; show it when it is built.
    ToolWindow(GameSession& session, const ToolWindowOptions& options, QWidget* screen = nullptr);
    ~ToolWindow() override;

    // The close-all tick: closes the window when `closeAllTools` is still set (the control center
    // clears it when it loads).
    void closeAllTick();
    // Whether the close-all timer runs: the window closes on its tick.
    bool closeAllPending() const { return m_closeAllTimer.isActive(); }
    const QTimer& closeAllTimer() const { return m_closeAllTimer; }
    // The session set the close-all flag: a window that closes with the others starts its timer
    // (once; a second request keeps the first 100 ms).
    void closeAllRequested();

    // The control center saw a trace start or stop, whichever tool it belongs to; a window that
    // shows something of the trace redraws it here.
    virtual void traceChanged() {}

    // The four corner hot spots.
    void cascadeHere();
    void snapToTopRight();
    void snapToBottomRight();
    void snapToBottomLeft();

    // The work area's origin for this window, in twips relative to its screen.
    TwipPoint workAreaOriginTwips() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool keyPreview(QKeyEvent* event) override;
    void dragFinished() override;
    void paintEvent(QPaintEvent* event) override;

    GameSession& m_session;
    GameState& m_state;

    // The chrome every tool window has; a window of another size or design moves, recaptions or
    // hides them. Object names as the members without "m_".
    QLabel* m_heading = nullptr;
    PictureButton* m_closeCross = nullptr;
    HotSpot* m_closeHotArea = nullptr;     // a larger click area around the cross
    PictureButton* m_closeButton = nullptr;  // CLOSE
    HotSpot* m_snapTopRight = nullptr;
    HotSpot* m_cascadeSpot = nullptr;
    HotSpot* m_snapBottomRight = nullptr;
    HotSpot* m_snapBottomLeft = nullptr;

private:
    void buildChrome(const QString& heading);

    ToolKeys m_keys;
    CloseAllTimer m_closeAll;
    CascadeState* m_cascade;
    QTimer m_closeAllTimer;  // 100 ms, single shot, from the close-all request
};

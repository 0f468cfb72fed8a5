// The chrome every tool window shares: a floating window of the control center with its heading
// `Head`, the close cross `Image5` with its larger hot area, the CLOSE button `Image6`, the four
// invisible corner hot spots (cascade `Image2`, top-right `Image1`, bottom-left `Image4`,
// bottom-right `Image3`), dragging with the clamps on release, Esc, cascade placement and the
// 100 ms close-all timer `Timer1`. A tool derives from it and adds its own controls; windows of other
// sizes move the chrome controls to their own places.
//
// Every tool window registers with its session, so the control center can close them all at once.
// `Timer1` runs only once the session sets the close-all flag (GameSession::CloseAllTools): it
// fires once, 100 ms later, and closes the window. No window polls the flag.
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
// On: the close-all flag closes the window (through its `Timer1`); Off: only closing every game
// window at once (GameSession::CloseGameWindows) does.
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
    void Timer1_Timer();
    // The session set the close-all flag: a window that closes with the others starts `Timer1`
    // (once; a second request keeps the first 100 ms).
    void CloseAllRequested();

    // The control center saw a trace start or stop, whichever tool it belongs to; a window that
    // shows something of the trace redraws it here.
    virtual void TraceChanged() {}

    // The four corner hot spots.
    void CascadeHere();
    void SnapToTopRight();
    void SnapToBottomRight();
    void SnapToBottomLeft();

    // The work area's origin for this window, in twips relative to its screen.
    TwipPoint WorkAreaOriginTwips() const;

    QLabel* Head = nullptr;
    PictureButton* Image5 = nullptr;    // close cross
    HotSpot* closeHotArea = nullptr;   // Label1, Label2 or Label5 depending on the window
    PictureButton* Image6 = nullptr;    // CLOSE
    HotSpot* Image1 = nullptr;         // top-right snap
    HotSpot* Image2 = nullptr;         // cascade
    HotSpot* Image3 = nullptr;         // bottom-right snap
    HotSpot* Image4 = nullptr;         // bottom-left snap
    QTimer Timer1;                     // 100 ms, single shot, from the close-all request

protected:
    bool KeyPreview(QKeyEvent* event) override;
    void DragFinished() override;
    void paintEvent(QPaintEvent* event) override;

    GameSession& m_session;
    GameState& m_state;

private:
    void BuildChrome(const QString& heading);

    ToolKeys m_keys;
    CloseAllTimer m_closeAll;
    CascadeState* m_cascade;
};

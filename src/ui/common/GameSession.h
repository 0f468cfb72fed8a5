// One run of the program: the game state and everything the windows share while it runs. Made
// once in main and passed by reference to every screen and tool window, so nothing else in the
// program is process-wide: the screen floating windows open over, the control center's work
// area and cascade, the open tool windows, how each tool opens, the control center's hooks for
// floating windows, and the sound output.
//
// It owns no screen: screens and tool windows are Qt widgets with their own lifetimes, held here
// weakly. Destroying the session deletes the control center that is still open (and with it its
// tool windows), so no window outlives the session it refers to.
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "rules/control/ToolMenus.h"
#include "core/GameState.h"
#include "core/WindowGeometry.h"
#include "platform/sound/SoundOutput.h"

class ToolWindow;

class GameSession {
public:
    explicit GameSession(GamePaths paths);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameState& State() { return m_state; }
    const GamePaths& Paths() const { return m_state.paths; }
    SoundOutput& Sound() { return m_sound; }

    // ---- Screens --------------------------------------------------------------------------------

    // The screen (main menu or control center) that message boxes and tool windows float over.
    void SetScreen(QWidget* screen) { m_screen = screen; }
    QWidget* Screen() const { return m_screen.data(); }

    // The control center now open (null when none). Opening another one closes it first.
    void SetControlCenter(QWidget* control) { m_controlCenter = control; }
    QWidget* ControlCenter() const { return m_controlCenter.data(); }

    // The control center's play area. Tool windows measure cascade, snap and clamp positions from
    // its top-left corner in their screen's coordinates; without one, from the screen's corner.
    void SetWorkArea(QWidget* area) { m_workArea = area; }
    TwipPoint WorkAreaOrigin(const QWidget* screen) const;

    // The cascade offsets shared by every tool window; the control center resets them on load.
    CascadeState& Cascade() { return m_cascade; }
    void ResetCascade() { m_cascade = CascadeState{}; }

    // ---- Tool windows ---------------------------------------------------------------------------

    // Every tool window registers itself when built; a destroyed one drops out by itself. One
    // registered while `closeAllTools` is set is closed like the others (see CloseAllTools).
    void AddToolWindow(ToolWindow* window);
    // The tool windows open now (not closed), oldest first.
    std::vector<ToolWindow*> OpenToolWindows() const;
    // The first open tool window of a kind, or null.
    template <typename Window>
    Window* OpenToolWindow() const
    {
        for (ToolWindow* window : OpenToolWindows())
            if (auto* found = qobject_cast<Window*>(window))
                return found;
        return nullptr;
    }

    // Sets `closeAllTools`: every open tool window that closes with the others (and any such
    // window opened while the flag stays on) closes 100 ms later, on its own `Timer1`. Nothing
    // polls the flag; this is the one place that sets it.
    void CloseAllTools();

    // Sets `closeAllTools` as CloseAllTools does, lets pending events run, then closes every tool
    // window still open. Message boxes are not tool windows and stay open.
    void CloseGameWindows();

    // ---- How tools open -------------------------------------------------------------------------

    // Opens (or brings forward) one kind of tool window over `screen`. Filled in at program start
    // by the tool windows; an entry without an opener is still listed and opens nothing.
    using ToolOpener = std::function<void(GameSession& session, QWidget* screen)>;
    void SetToolOpener(ToolEntry entry, ToolOpener opener);
    bool HasToolOpener(ToolEntry entry) const;
    void OpenTool(ToolEntry entry, QWidget* screen);

    // The post viewer, opened with a heading and a text (line breaks as CR LF) over `screen`.
    using PostViewerOpener =
        std::function<void(GameSession& session, const QString& heading, const QString& text, QWidget* screen)>;
    void SetPostViewerOpener(PostViewerOpener opener) { m_postViewer = std::move(opener); }
    void OpenPostViewer(const QString& heading, const QString& text, QWidget* screen);

    // ---- The control center's hooks for floating windows ------------------------------------------

    // Filled by the control center while it is open, emptied when it goes; with a hook empty the
    // call does nothing.
    struct ControlCenterHooks {
        std::function<void()> messageBoxClosed;  // switch the clock back on
        std::function<bool()> closeToolMenus;    // true when a tool column was open and closed
        std::function<void()> eliteAgent;        // queue the win sequence
    };
    void SetControlCenterHooks(ControlCenterHooks hooks) { m_hooks = std::move(hooks); }

    void MessageBoxClosed();
    bool CloseToolMenus();
    // A rule reported the 100th robbed server: the control center runs the win sequence once the
    // handler that called the rule has returned, never underneath it.
    void QueueWinSequence();

private:
    GameState m_state;
    SoundOutput m_sound;
    QPointer<QWidget> m_screen;
    QPointer<QWidget> m_controlCenter;
    QPointer<QWidget> m_workArea;
    CascadeState m_cascade;
    std::vector<QPointer<ToolWindow>> m_toolWindows;
    std::map<ToolEntry, ToolOpener> m_openers;
    PostViewerOpener m_postViewer;
    ControlCenterHooks m_hooks;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the program: the game state and everything the windows share while it runs. Made
// once in main and passed by reference to every screen and tool window, so nothing else in the
// program is process-wide: the screen floating windows open over, the control center's work
// area and cascade, the open tool windows, how each tool opens, the control center's hooks for
// floating windows, the sound output and the player's settings.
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
#include <string_view>
#include <vector>

#include "core/GameState.h"
#include "core/TextLanguage.h"
#include "core/WindowGeometry.h"
#include "persist/AgentLock.h"
#include "platform/GameSettings.h"
#include "platform/sound/SoundOutput.h"
#include "rules/control/ToolMenus.h"
#include "ui/common/ToolWindowRegistry.h"

class ToolWindow;

class GameSession {
public:
    explicit GameSession(GamePaths paths);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameState& state() { return m_state; }
    const GamePaths& paths() const { return m_state.paths; }
    SoundOutput& sound() { return m_sound; }
    GameSettings& settings() { return m_settings; }
    // The language resolved at start (platform/GameLanguage): a game signed up or loaded in this
    // run takes it as its data's language.
    TextLanguage language() const { return m_language; }
    void setLanguage(TextLanguage language) { m_language = language; }

    // ---- Screens --------------------------------------------------------------------------------

    // The screen (main menu or control center) that message boxes and tool windows float over.
    void setScreen(QWidget* screen) { m_screen = screen; }
    QWidget* screen() const { return m_screen.data(); }

    // The control center now open (null when none). Opening another one closes it first. The
    // control center that goes takes the agent's lock with it (below).
    void setControlCenter(QWidget* control);
    QWidget* controlCenter() const { return m_controlCenter.data(); }

    // ---- The agent played ------------------------------------------------------------------------

    // The lock on the agent this game plays (persist/AgentLock.h). A sign-up or load takes it before
    // it changes anything and hands it here; it belongs to the control center set next, and goes
    // when that control center goes. A lock with nothing in it (the lock this game holds was the
    // one asked for) keeps the lock held; any other replaces it.
    void holdAgentLock(AgentLock lock);
    // Whether this game holds the lock on `codename` (letter case ignored).
    bool holdsAgentLock(std::string_view codename) const;

    // The control center's play area. Tool windows measure cascade, snap and clamp positions from
    // its top-left corner in their screen's coordinates; without one, from the screen's corner.
    void setWorkArea(QWidget* area) { m_workArea = area; }
    TwipPoint workAreaOrigin(const QWidget* screen) const;

    // The cascade offsets shared by every tool window; the control center resets them on load.
    CascadeState& cascade() { return m_cascade; }
    void resetCascade() { m_cascade = CascadeState{}; }

    // ---- Tool windows ---------------------------------------------------------------------------

    // Every tool window registers itself when built; a destroyed one drops out by itself. One
    // registered while `closeAllTools` is set is closed like the others (see CloseAllTools).
    void addToolWindow(ToolWindow* window);
    // The tool windows open now (not closed), oldest first.
    std::vector<ToolWindow*> openToolWindows() const { return m_toolWindows.open(); }
    // The first open tool window of a kind, or null.
    template <typename Window>
    Window* openToolWindow() const
    {
        return m_toolWindows.find<Window>();
    }

    // Sets `closeAllTools`: every open tool window that closes with the others (and any such
    // window opened while the flag stays on) closes 100 ms later, on its own close-all timer. Nothing
    // polls the flag; this is the one place that sets it.
    void closeAllTools();

    // Sets `closeAllTools` as CloseAllTools does, lets pending events run, then closes every tool
    // window still open. Message boxes are not tool windows and stay open.
    void closeGameWindows();

    // ---- How tools open -------------------------------------------------------------------------

    // Opens (or brings forward) one kind of tool window over `screen`. Filled in at program start
    // by the tool windows; an entry without an opener is still listed and opens nothing.
    using ToolOpener = std::function<void(GameSession& session, QWidget* screen)>;
    void setToolOpener(ToolEntry entry, ToolOpener opener);
    bool hasToolOpener(ToolEntry entry) const;
    void openTool(ToolEntry entry, QWidget* screen);

    // The post viewer, opened with a heading and a text (line breaks as CR LF) over `screen`.
    using PostViewerOpener =
        std::function<void(GameSession& session, const QString& heading, const QString& text, QWidget* screen)>;
    void setPostViewerOpener(PostViewerOpener opener) { m_postViewer = std::move(opener); }
    void openPostViewer(const QString& heading, const QString& text, QWidget* screen);

    // ---- The control center's hooks for floating windows ------------------------------------------

    // Filled by the control center while it is open, emptied when it goes; with a hook empty the
    // call does nothing.
    struct ControlCenterHooks {
        std::function<void()> messageBoxClosed;  // switch the clock back on
        std::function<bool()> closeToolMenus;    // true when a tool column was open and closed
        std::function<void()> eliteAgent;        // queue the win sequence
    };
    void setControlCenterHooks(ControlCenterHooks hooks) { m_hooks = std::move(hooks); }

    void messageBoxClosed();
    bool closeToolMenus();
    // A rule reported the 100th robbed server: the control center runs the win sequence once the
    // handler that called the rule has returned, never underneath it.
    void queueWinSequence();

private:
    AgentLock m_agentLock;  // let go of after the windows below, when the session goes
    QPointer<QWidget> m_agentLockOwner;  // the control center playing the locked agent
    bool m_agentLockAwaitsGame = false;  // held for a control center not set yet
    GameState m_state;
    SoundOutput m_sound;
    GameSettings m_settings;
    TextLanguage m_language = TextLanguage::English;
    QPointer<QWidget> m_screen;
    QPointer<QWidget> m_controlCenter;
    QPointer<QWidget> m_workArea;
    CascadeState m_cascade;
    ToolWindowRegistry m_toolWindows;
    std::map<ToolEntry, ToolOpener> m_openers;
    PostViewerOpener m_postViewer;
    ControlCenterHooks m_hooks;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The control center: the main game screen and its main loop. Its timers step the game clock,
// count the trace down, save the agent every minute and keep the lights blinking; its panels show
// the agent's figures; the quick list and the two tool menus on the left are the way into every
// tool window. There is at most one at a time (the session's controlCenter()); tool windows float
// over it as its children. They never call into it: they change the game state (the trace, the
// quick list, the cracked password), and it redraws from the state (refresh()) once their handler
// has returned and on each of its ticks.
//
// The screen is built from boxes (the edge controls, trace tracker, tool menus, quick list, figure
// panels and tutorial), each owning its controls; tests reach a control by its object name.
// Leaving (Esc, the exit image, "<< Exit to Menu", "Exit...") or being caught closes it and brings
// the main menu back; the window deletes itself once closed.
#pragma once
// The kinds of the controls other windows' tests find by name (the quick list box, the labels).
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "rules/control/ControlSession.h"
#include "rules/control/ToolMenus.h"
#include "ui/control/EdgeControls.h"
#include "ui/control/FigurePanels.h"
#include "ui/control/QuickListBox.h"
#include "ui/control/ToolMenuBox.h"
#include "ui/control/TraceBarBox.h"
#include "ui/control/TutorialBox.h"

class ControlLabel;
class PlayAreaPicture;
class GameSession;
class TraceAnnouncer;
struct TraceAnnouncement;

class ControlCenter : public QWidget {
    Q_OBJECT

public:
    // `mainMenu` is the menu window to bring back when the control center closes (may be null).
    // Opening steps the game clock once.
    explicit ControlCenter(GameSession& session, QWidget* mainMenu = nullptr);
    ~ControlCenter() override;

    GameState& state() { return m_state; }

    // Redraws what tools change in the game state: the trace's start and end (light, status line,
    // countdown; the file browser closes when a trace is lost), the quick list and the last
    // cracked password. Runs when the event loop is about to wait, so a change shows as soon as
    // the handler that made it returns, and on the trace tick.
    void refresh();

    // Steps the game clock one minute and shows the agent's figures and the time.
    void stepClock();
    // Shows a one-line status text (white; the text is trimmed).
    void showStatus(const QString& text);
    // Blinks the status line three times, then hides it until the next status text.
    void flashStatus();

    // ---- The quick list --------------------------------------------------------------------------

    // Adds an entry (trimmed; duplicates removed) and shows it.
    void addToQuickList(const std::string& text) { m_quickList->add(text); }
    void addToQuickList(const QString& text) { addToQuickList(text.toStdString()); }
    void addToQuickList(const char* text) { addToQuickList(std::string(text)); }
    // Shows GameState::quickList as it is now.
    void showQuickList() { m_quickList->showEntries(); }
    // The add button: opens the add box, or adds what was typed in it.
    void addTypedEntry() { m_quickList->addTyped(); }
    // The delete button and Delete in the list: removes the selected entry.
    void deleteQuickListEntry() { m_quickList->deleteSelected(); }

    // ---- The tool menus --------------------------------------------------------------------------

    // Opens the column of a tool menu in place of the quick list.
    void openToolColumn(ToolMenu menu);
    // Closes an open tool column and shows the quick list again.
    void closeToolColumn();
    bool toolColumnOpen() const { return m_toolMenus->columnOpen(); }
    std::optional<MenuImage> highlightedMenuImage() const { return m_toolMenus->highlightedMenuImage(); }
    int highlightedToolEntry() const { return m_toolMenus->highlightedEntry(); }
    // A click on tool entry `index` (1-based), as the player's click does.
    void toolEntryClicked(int index);
    // A click on a menu image: the two tool menus, connect, mask viewer, save.
    void menuImageClicked(MenuImage image);
    // The open column's entries, top to bottom (entry n at [n - 1]).
    const std::vector<ControlLabel*>& toolEntries() const { return m_toolMenus->entries(); }

    // ---- The screen's own operations ------------------------------------------------------------

    // The post viewer over this screen, opened with a heading and a text (line breaks as CR LF):
    // the trace-tracker help and the welcome post of a new agent use it.
    void openPostViewer(const QString& heading, const QString& text);
    // The trace-tracker help.
    void openTraceHelp();

    // Leaves to the main menu: saves when SaveOnExit is on, closes every tool window and this.
    void leaveToMenu();

    // The fast-time buttons: normal time, the pause (a modal box; the clock stands until it is
    // closed) and fast time.
    void normalTime();
    void pauseGame();
    void fastTime();

    // The tutorial's arrows and F2, which hides or shows it.
    void nextTutorialStep() { m_tutorialBox->next(); }
    void previousTutorialStep() { m_tutorialBox->previous(); }
    void toggleTutorial() { m_tutorialBox->toggle(); }
    int tutorialStep() const { return m_tutorialBox->step(); }

    // The keys of play without a mouse, anywhere in the window: Alt+A and Alt+B open a tool
    // column with the focus on its first entry (Up and Down move between the entries, Enter or
    // Space opens one), Alt+C connects, Alt+M opens the mask viewer, Alt+L puts the focus in the
    // quick list, Ctrl+S saves, F6 goes round the open windows.
    void openAdvancedToolsByKeys();
    void openBasicToolsByKeys();
    void connectByKeys();
    void maskViewerByKeys();
    void focusQuickList();
    void saveByKeys();
    // F6: the keyboard to the next open tool window, round to the control center's quick list.
    void nextWindowByKeys();

    // The developer console: arm, show, and one typed character.
    void armConsole() { m_edges->armConsole(); }
    void showConsole() { m_edges->showConsole(); }
    void consoleTyped(const QString& text);
    static constexpr int ConsoleArmKey = Qt::Key_F7;
    static constexpr int ConsoleShowKey = Qt::Key_F8;
    static constexpr int DossierKey = Qt::Key_F4;  // opens the agent's dossier

    // What the rules reported: the 100th robbed server (run from the event loop, never under the
    // handler that recorded it) and a daily charge taken by the clock.
    void runWinSequence();
    void dailyPaymentCharged();
    // A daily contract's three days are over: the clock and the trace stop, the tool windows close
    // and, when they ended in this game, the agent is saved; the score card follows from the event
    // loop (showScoreCard), and its close returns to the menu. The game goes no further, also when
    // an agent whose contract is over is loaded again.
    enum class ContractEnd { Before, Now };
    void contractEnded(ContractEnd when);
    void showScoreCard();
    bool contractOver() const { return m_contractEnded; }

    // Saves the agent and tells the player how it went (NoticeOfSave); a failure's box says why.
    // Returns whether the agent was saved.
    bool saveAgent(SaveOccasion occasion);

    // Timer handlers; tests call them instead of waiting.
    void clockTick();
    void traceTick();
    void autosaveTick() { saveAgent(SaveOccasion::Autosave); }
    void blinkTick() { m_edges->blinkLight(); }
    void stepLightTick() { m_edges->stepLight(); }
    void flashTick();
    // The status text has stood its six seconds: a notice that sound cannot play, not told yet,
    // takes its place (it waits for a quiet status line, so no game text is cut short).
    void statusTick();

    const QTimer& clockTimer() const { return m_clockTimer; }
    const QTimer& traceTimer() const { return m_traceTimer; }
    const QTimer& autosaveTimer() const { return m_autosaveTimer; }
    const QTimer& blinkTimer() const { return m_blinkTimer; }
    const QTimer& stepLightTimer() const { return m_stepLightTimer; }
    const QTimer& flashTimer() const { return m_flashTimer; }
    const QTimer& statusTimer() const { return m_statusTimer; }

    static constexpr std::chrono::milliseconds ClockInterval{1000};
    static constexpr std::chrono::milliseconds FastClockInterval{100};
    static constexpr std::chrono::milliseconds TraceInterval{1000};     // real seconds
    static constexpr std::chrono::milliseconds AutosaveInterval{60000};
    static constexpr std::chrono::milliseconds BlinkInterval{800};
    static constexpr std::chrono::milliseconds StepInterval{444};
    static constexpr std::chrono::milliseconds FlashInterval{400};
    static constexpr std::chrono::milliseconds StatusInterval{6000};

signals:
    // The control center has closed and the main menu is back (left or caught).
    void returnedToMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void loadPictures();
    void connectControls();
    void startTimers();
    void showTraceStarted();
    void showTraceLost();
    void backgroundMoved();
    void rightAreaMoved();
    bool keyPreview(QKeyEvent* event, QWidget* receiver);
    // The keys of play without a mouse (ControlKeyboard.cpp): the names, the Tab order, and the
    // shortcuts above.
    void setUpKeyboard();
    bool keyboardKey(QKeyEvent* event, QWidget* receiver);
    void moveInToolColumn(int step, QWidget* receiver);
    void openToolColumnByKeys(ToolMenu menu);
    void traceCaught();
    // Tells a screen reader of the trace (the alert label) and plays its warning tone when sounds
    // are on.
    void announceTrace(const TraceAnnouncement& announcement);
    void playClick();
    void restartClockAfterMessage();
    void tellSoundUnavailable();
    // The end of leaving and of being caught: every tool window closes, then the control center;
    // the main menu comes back with its music. Static: the control center may be gone already.
    static void returnToMenu(GameSession& session, QPointer<ControlCenter> control, QPointer<QWidget> menu);

    // Built first and in this order, which is also their stacking order on the play area.
    GameSession& m_session;
    GameState& m_state;
    QPointer<QWidget> m_menu;
    PlayAreaPicture* m_playArea;
    std::unique_ptr<EdgeControls> m_edges;
    std::unique_ptr<TraceBarBox> m_traceBar;
    std::unique_ptr<ToolMenuBox> m_toolMenus;
    std::unique_ptr<QuickListBox> m_quickList;
    std::unique_ptr<FigurePanels> m_figures;
    std::unique_ptr<TutorialBox> m_tutorialBox;
    TraceAnnouncer* m_traceAnnouncer;

    QTimer m_clockTimer;      // 1000 ms, 100 ms in fast time, stopped while paused
    QTimer m_traceTimer;      // 1000 ms, real seconds
    QTimer m_autosaveTimer;   // 60000 ms
    QTimer m_blinkTimer;      // 800 ms, the blinking light
    QTimer m_stepLightTimer;  // 444 ms, the stepping light
    QTimer m_flashTimer;      // 400 ms, the status line's flash
    QTimer m_statusTimer;     // 6000 ms, restarted by every status text

    std::uint32_t m_traceStartsShown = 0;
    std::uint32_t m_traceStopsShown = 0;
    std::uint32_t m_jobsEndedShown = 0;  // the jobs whose end (and debrief) this window has seen
    int m_flashStep = 0;
    bool m_closing = false;
    bool m_saveFailureTold = false;
    bool m_winSequence = false;
    bool m_contractEnded = false;
};

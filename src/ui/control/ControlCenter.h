// The control center: the main game screen and its main loop. Its timers step the game clock,
// count the trace down, save the agent every minute and keep the lights blinking; its panels show
// the agent's figures; the quick list and the two tool menus on the left are the way into every
// tool window. There is at most one at a time (the session's ControlCenter()); tool windows float
// over it as its children. They never call into it: they change the game state (the trace, the
// quick list, the cracked password), and it redraws from the state (Refresh) once their handler
// has returned and on each of its ticks.
//
// The screen is built from boxes (trace tracker, quick list, tool menus, tutorial, figure panels);
// the controls keep their layout names as pointers into them. Leaving (Esc, the exit image,
// "<< Exit to Menu", "Exit...") or being caught closes it and brings the main menu back; the
// window deletes itself once closed.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "rules/control/TraceRules.h"
#include "rules/control/Tutorial.h"
#include "ui/control/EdgeControls.h"
#include "ui/control/FigurePanels.h"
#include "ui/control/QuickListBox.h"
#include "ui/control/ToolMenuBox.h"
#include "ui/control/TraceBarBox.h"
#include "ui/control/TutorialBox.h"

class ControlLabel;
class GameSession;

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
    void iSay(const QString& text)
    {
        tmrSay.start();
        m_edges->Say(text);
    }
    // Blinks the status line three times, then hides it until the next iSay.
    void FlashON()
    {
        m_flashStep = 1;
        FlashiON.start();
    }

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

    void Load_Images();
    // Leaves to the main menu: saves when SaveOnExit is on, closes every tool window and this.
    void UnLoAdIt();

    // The fast-time buttons: normal time, the pause (a modal box; the clock stands until it is
    // closed) and fast time.
    void normalTime()
    {
        tmrTime.setInterval(ClockInterval);
        m_figures->showFastTime(false);
    }
    void pauseGame();
    void fastTime()
    {
        tmrTime.setInterval(FastClockInterval);
        m_figures->showFastTime(true);
    }

    // The trace-tracker help.
    void openTraceHelp();

    // The tutorial's arrows and F2, which hides or shows it.
    void nextTutorialStep() { m_tutorialBox->next(); }
    void previousTutorialStep() { m_tutorialBox->previous(); }
    void toggleTutorial() { m_tutorialBox->toggle(); }
    int tutorialStep() const { return m_tutorialBox->step(); }

    // The developer console: arm, show, and one typed character.
    void ArmConsole() { m_edges->ArmConsole(); }
    void ShowConsole() { m_edges->ShowConsole(); }
    void ConsoleTyped(const QString& text);
    static constexpr int ConsoleArmKey = Qt::Key_F7;
    static constexpr int ConsoleShowKey = Qt::Key_F8;

    // What the rules reported: the 100th robbed server (run from the event loop, never under the
    // handler that recorded it) and a daily charge taken by the clock.
    void RunWinSequence();
    void DailyPaymentCharged();

    // Timer handlers; tests call them instead of waiting.
    void clockTick();
    void traceTick();
    void Timer1_Timer();  // the autosave

    // Saves the agent. A failure is never silent: the status line says so and a message box says
    // why, once until a save succeeds again (the autosave would otherwise repeat it every minute).
    // Returns whether the agent was saved.
    enum class SaveOccasion { Autosave, SaveButton, Leaving };
    bool SaveAgent(SaveOccasion occasion);
    void Timer2_Timer() { m_edges->BlinkLight(); }
    void Timer3_Timer() { m_edges->StepLight(); }
    void FlashiON_Timer()
    {
        if (!m_edges->FlashStep(m_flashStep++))
            FlashiON.stop();
    }

    static constexpr std::chrono::milliseconds ClockInterval{1000};
    static constexpr std::chrono::milliseconds FastClockInterval{100};
    static constexpr std::chrono::milliseconds TraceInterval{1000};     // real seconds
    static constexpr std::chrono::milliseconds AutosaveInterval{60000};
    static constexpr std::chrono::milliseconds BlinkInterval{800};
    static constexpr std::chrono::milliseconds StepInterval{444};
    static constexpr std::chrono::milliseconds FlashInterval{400};
    static constexpr std::chrono::milliseconds SayInterval{6000};

private:
    // Built first and in this order, which is also their stacking order on the play area; the
    // controls below are names into them.
    GameSession& m_session;
    GameState& m_state;
    QPointer<QWidget> m_menu;
    QLabel* m_playArea;
    std::unique_ptr<EdgeControls> m_edges;
    std::unique_ptr<TraceBarBox> m_traceBar;
    std::unique_ptr<ToolMenuBox> m_toolMenus;
    std::unique_ptr<QuickListBox> m_quickList;
    std::unique_ptr<FigurePanels> m_figures;
    std::unique_ptr<TutorialBox> m_tutorialBox;

public:
    // ---- Controls, named as the layout names them (pointers into the boxes) ----------------------

    QWidget* const Picture1 = m_playArea;
    ControlLabel*& Label9 = m_edges->Label9;
    QLabel*& SayCap = m_edges->SayCap;
    ControlLabel*& lExit = m_edges->lExit;
    QWidget*& Shape2 = m_edges->Shape2;
    QWidget*& Shape3 = m_edges->Shape3;
    ControlLabel*& Label10 = m_edges->Label10;
    QLineEdit*& t = m_edges->t;

    QTimer tmrTime;   // 1000 ms, 100 ms in fast time, stopped while paused
    QTimer tmrTrace;  // 1000 ms, real seconds
    QTimer Timer1;    // 60000 ms, autosave
    QTimer Timer2;    // 800 ms, blinking light
    QTimer Timer3;    // 444 ms, stepping light
    QTimer FlashiON;  // 400 ms, status flash
    QTimer tmrSay;    // 6000 ms, restarted by every status text; nothing happens when it runs out

signals:
    // The control center has closed and the main menu is back (left or caught).
    void returnedToMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectControls();
    void StartTimers();
    void ShowTraceStarted();
    void ShowTraceLost();
    void BackgroundMoved();
    void RightAreaMoved();
    bool keyPreview(QKeyEvent* event, QWidget* receiver);
    void TraceCaught();
    void PlayClick();
    void RestartClockAfterMessage();
    // The end of leaving and of being caught: every tool window closes, then the control center;
    // the main menu comes back with its music. Static: the control center may be gone already.
    static void ReturnToMenu(GameSession& session, QPointer<ControlCenter> control, QPointer<QWidget> menu);

    std::uint32_t m_traceStartsShown = 0;
    std::uint32_t m_traceStopsShown = 0;
    int m_flashStep = 0;
    bool m_closing = false;
    bool m_saveFailureShown = false;
    bool m_winSequence = false;
};

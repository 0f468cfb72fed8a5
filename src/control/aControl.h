// The control center: the main game screen and its main loop. Its timers step the game clock,
// count the trace down, save the agent every minute and keep the lights blinking; its panels show
// the agent's figures; the quick list and the two tool menus on the left are the way into every
// tool window. There is at most one at a time (the session's ControlCenter()); tool windows float
// over it as its children. They never call into it: they change the game state (the trace, the
// quick list, the cracked password), and it redraws from the state (Refresh) once their handler
// has returned and on each of its ticks.
//
// Leaving (Esc, the exit image, "<< Exit to Menu", "Exit...") or being caught closes it and brings
// the main menu back; the window deletes itself once closed.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "control/Bas_Trace.h"
#include "control/ToolMenus.h"
#include "control/Tutorial.h"
#include "core/GameState.h"

class ControlLabel;
class GameSession;
class QLineEdit;

class aControl : public QWidget {
    Q_OBJECT

public:
    // `mainMenu` is the menu window to bring back when the control center closes (may be null).
    // The start-up sequence runs here, Set_Stats included (one step of the game clock).
    explicit aControl(GameSession& session, QWidget* mainMenu = nullptr);
    ~aControl() override;

    GameState& State() { return m_state; }

    // Redraws what tools change in the game state: the trace's start and end (light, status line,
    // countdown; the file browser closes when a trace is lost), the quick list and the last
    // cracked password. Runs when the event loop is about to wait, so a change shows as soon as
    // the handler that made it returns, and on the trace tick.
    void Refresh();

    // Refreshes the figures and steps the game clock one minute.
    void Set_Stats();
    // Shows a one-line status text (white; the text is trimmed).
    void iSay(const QString& text);
    void iSay(const std::string& text);
    void iSay(const char* text);  // UTF-8
    // Blinks the status line three times, then hides it until the next iSay.
    void FlashON();

    // Adds an entry to the quick list (trimmed; duplicates removed) and shows it.
    void zAdD(const QString& text);
    void zAdD(const std::string& text);
    void zAdD(const char* text);  // UTF-8
    // Shows GameState::DataList as it is now (additions append; replaced entries are redrawn).
    void RefreshDataList();

    // Closes an open tool column (the quick list stays hidden until Show_DaTa_LiST).
    void HideAllTooLs();
    void Show_DaTa_LiST();
    void HidE_DaTA_LiST();
    // True while a tool column is open.
    bool ToolColumnOpen() const { return !Tool.empty(); }

    // The post viewer over this screen, opened with a heading and a text (line breaks as CR LF):
    // the trace-tracker help and the welcome post of a new agent use it.
    void OpenPostViewer(const QString& heading, const QString& text);

    // ---- The screen's own operations ----------------------------------------------------------

    void S_Blue();
    void S_Orange();
    void S_Red();
    void LoadTT();
    void ReINITArray();
    const TraceBar& Bar() const { return m_bar; }

    void iXadd();
    void DelListItem();
    void kIlLdUpEdAtA();

    void ShowATools();
    void ShowBTools();
    void ToolSel(int index);
    void SelMenu1(int index);
    void TopLeft2();
    void LoadTopLeft();
    int SelectedMenu() const { return m_selectedMenu; }
    int SelectedTool() const { return m_selectedTool; }
    // A click on Tool(index) (1-based), as the player's click does.
    void Tool_Click(int index);
    // A click on Menu1(index): the two tool menus, connect, mask viewer, save.
    void Menu1_Click(int index);

    void Load_Images();
    // Leaves to the main menu: saves when SaveOnExit is on, closes every tool window and this.
    void UnLoAdIt();

    // Fast time: normal, pause (modal box until closed), fast.
    void t1_Click();
    void t3_Click();
    void t2_Click();

    // The trace-tracker help.
    void Label8_Click();

    // The tutorial arrows (next, previous) and F2.
    void Image1_Click();
    void Image2_Click();
    void ToggleTutorial();
    int TutorialStep() const { return m_tutorial.step; }

    // The developer console: arm, show, and one typed character.
    void ArmConsole();
    void ShowConsole();
    void ConsoleTyped(const QString& text);
    static constexpr int ConsoleArmKey = Qt::Key_F7;
    static constexpr int ConsoleShowKey = Qt::Key_F8;

    // Timer handlers; tests call them instead of waiting.
    void tmrTime_Timer();
    void tmrTrace_Timer();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void FlashiON_Timer();

    // What the rules reported: the 100th robbed server (run from the event loop, never under the
    // handler that recorded it) and a daily charge taken by the clock.
    void RunWinSequence();
    void DailyPaymentCharged();

    // ---- Controls, named as the layout names them; public so tests and tools can reach them ----

    QWidget* Picture1 = nullptr;
    QLabel* SayCap = nullptr;
    ControlLabel* Label8 = nullptr;
    QLabel* z1 = nullptr;
    std::array<QWidget*, TraceSegments + 1> tt{};  // [1..36]
    std::array<ControlLabel*, 6> Menu1{};           // [1..5]
    QLabel* io = nullptr;
    QListWidget* DataList = nullptr;
    QLineEdit* tAdd = nullptr;
    ControlLabel* iadd = nullptr;
    ControlLabel* Label17 = nullptr;
    ControlLabel* idel = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label18 = nullptr;   // the most recently cracked password
    ControlLabel* Label10 = nullptr;
    ControlLabel* lExit = nullptr;
    QWidget* Picture2 = nullptr;  // the tutorial box
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    ControlLabel* Image1 = nullptr;
    ControlLabel* Image2 = nullptr;
    QLabel* lblAgent = nullptr;
    QLabel* lEmail = nullptr;
    QLabel* lDay = nullptr;
    QLabel* lLocation = nullptr;
    QLabel* lblCPU = nullptr;
    QLabel* lblOwned = nullptr;
    ControlLabel* t1 = nullptr;
    ControlLabel* t3 = nullptr;
    ControlLabel* t2 = nullptr;
    QLabel* lTime = nullptr;
    QLabel* lSkill = nullptr;
    QLabel* lCash = nullptr;
    QWidget* Shape2 = nullptr;
    QWidget* Shape3 = nullptr;
    ControlLabel* Label9 = nullptr;
    QLineEdit* t = nullptr;
    ControlLabel* Tool0 = nullptr;             // the hidden template Tool(0)
    std::vector<ControlLabel*> Tool;           // Tool(1)..Tool(n): Tool[n - 1]
    QLabel* Bit = nullptr;
    QLabel* Bit2 = nullptr;
    QLabel* Image3 = nullptr;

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
    void BuildControls();
    void BuildTraceBar();
    void BuildQuickList();
    void BuildTutorial();
    void BuildPanels();
    void BuildMenus();
    void CentrePlayArea();
    void ShowBar();
    void ShowTutorialStep();
    void ShowToolColumn(ToolMenu menu);
    void PlaceTool(ControlLabel* tool, int leftTwips, int topTwips);
    void MenuHovered(int index);
    void MenuPressed(int index);
    void MenuReleased(int index);
    void ToolPressed(int index);
    void ToolReleased(int index);
    void ToolHovered(int index);
    void BackgroundMoved();
    void RightAreaMoved();
    void PlayAreaMoved();
    void ExitHovered();
    void Label10Hovered();
    bool KeyPreview(QKeyEvent* event);
    void TraceCaught();
    void ShowTraceStarted();
    void ShowTraceLost();
    void PlayClick();
    void RestartClockAfterMessage();

    GameSession& m_session;
    GameState& m_state;
    QPointer<QWidget> m_menu;
    TraceBar m_bar;
    std::uint32_t m_traceStartsShown = 0;
    std::uint32_t m_traceStopsShown = 0;
    TutorialState m_tutorial;
    std::array<QPixmap, 6> m_menuPicture;
    std::array<QPixmap, 6> m_menuHighlight;
    std::array<QPixmap, 4> m_light;  // [1] blue, [2] orange, [3] red
    QPixmap m_exitPicture;
    std::array<QPoint, 6> m_menuHome{};    // twips
    std::array<QPoint, 4> m_timeHome{};    // t1, t2, t3 (twips)
    QPoint m_exitHome;
    std::vector<QPoint> m_toolHome;       // twips, Tool(1)..Tool(n)
    std::vector<ToolEntry> m_toolEntries;
    int m_selectedMenu = 0;
    int m_selectedTool = 0;
    bool m_exitHover = false;
    bool m_consoleArmed = false;
    int m_flashStep = 0;
    int m_stepLightLeft = 14420;  // twips: Shape3 steps on the layout's grid
    bool m_closing = false;
    bool m_winSequence = false;
};

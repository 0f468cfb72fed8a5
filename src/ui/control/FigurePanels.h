// The four panels along the bottom of the control center's play area: player information, system
// specs, fast time (with its three buttons `t1` normal, `t3` pause, `t2` fast, which sit 20 twips
// right of and below their place while held) and game status. They show the agent and the clock
// of the game state; what the fast-time buttons do is the control center's.
#pragma once

class ControlLabel;
class QLabel;
class QWidget;
struct AgentState;
struct GameClock;

class FigurePanels {
public:
    explicit FigurePanels(QWidget* playArea);

    // Name, e-mail, location, CPU, owned, rank title and cash.
    void ShowAgent(const AgentState& agent);
    // Owned, cash and rank title only (the developer console's quick update).
    void ShowScore(const AgentState& agent);
    void ShowClock(const GameClock& clock);
    // Lights "ON" under the fast button while fast time runs, "OFF" under the normal one otherwise.
    void ShowFastTime(bool fast);

    QLabel* lblAgent = nullptr;
    QLabel* lEmail = nullptr;
    QLabel* lDay = nullptr;
    QLabel* lLocation = nullptr;
    QLabel* lblCPU = nullptr;
    QLabel* lblOwned = nullptr;
    ControlLabel* t1 = nullptr;
    ControlLabel* t3 = nullptr;
    ControlLabel* t2 = nullptr;
    QLabel* Label11_0 = nullptr;  // OFF
    QLabel* Label11_1 = nullptr;  // ON
    QLabel* lTime = nullptr;
    QLabel* lSkill = nullptr;
    QLabel* lCash = nullptr;
};

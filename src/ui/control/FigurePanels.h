// SPDX-License-Identifier: GPL-3.0-or-later
// The four panels along the bottom of the control center's play area: player information, system
// specs, fast time (with its three buttons, normal, pause and fast, which sit 20 twips right of and
// below their place while held) and game status. They show the agent and the clock of the game
// state; what the fast-time buttons do is the control center's.
#pragma once
#include <QCoreApplication>
#include <array>
#include <cstddef>

#include "ui/control/ControlArt.h"

class ControlLabel;
class QLabel;
class QWidget;
struct AgentState;
struct GameClock;

class FigurePanels {
    Q_DECLARE_TR_FUNCTIONS(FigurePanels)

public:
    explicit FigurePanels(QWidget* playArea);

    // Name, e-mail, world seed, location, CPU, owned, rank title and cash.
    void showAgent(const AgentState& agent);
    // Owned, cash and rank title only (the developer console's quick update).
    void showScore(const AgentState& agent);
    void showClock(const GameClock& clock);
    // Lights "ON" under the fast button while fast time runs, "OFF" under the normal one otherwise.
    void showFastTime(bool fast);

    // The buttons, whose clicks the control center takes.
    ControlLabel* fastTimeButton(FastTimeButton button) const { return m_buttons[static_cast<std::size_t>(button)]; }

private:
    std::array<ControlLabel*, 3> m_buttons{};  // normal, pause, fast

    QLabel* m_agent = nullptr;
    QLabel* m_email = nullptr;
    QLabel* m_seed = nullptr;
    QLabel* m_day = nullptr;
    QLabel* m_location = nullptr;
    QLabel* m_cpu = nullptr;
    QLabel* m_owned = nullptr;
    QLabel* m_normalTimeMark = nullptr;  // OFF
    QLabel* m_fastTimeMark = nullptr;    // ON
    QLabel* m_time = nullptr;
    QLabel* m_rank = nullptr;
    QLabel* m_cash = nullptr;
};

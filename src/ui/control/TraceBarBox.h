// The trace tracker on the control center's play area: the seconds left (`Label8`, a click opens
// its help), the light (`z1`) and the 36-segment bar `tt(1)`..`tt(36)` with its idle animation. It
// keeps the bar's state and draws it; the counting is the trace rules' and the control center's.
#pragma once
#include <QPixmap>
#include <array>

#include "rules/control/TraceRules.h"

class ControlLabel;
class QLabel;
class QWidget;
struct GamePaths;

enum class TraceLight { Blue = 1, Orange = 2, Red = 3 };

class TraceBarBox {
public:
    TraceBarBox(QWidget* playArea, const GamePaths& paths);

    void ShowLight(TraceLight light);

    // The whole bar (the animation keeps its place), the bar rebuilt with the animation restarted,
    // one step of the idle animation, and the top segments a trace of `seconds` has lost removed.
    void LoadTT();
    void ReINITArray();
    void IdleStep();
    void TrimTraceBar(int seconds);
    const TraceBar& Bar() const { return m_bar; }

    ControlLabel* Label8 = nullptr;
    QLabel* z1 = nullptr;
    std::array<QWidget*, TraceSegments + 1> tt{};  // [1..36]

private:
    void ShowBar();

    TraceBar m_bar;
    std::array<QPixmap, 4> m_light;  // [1] blue, [2] orange, [3] red
};

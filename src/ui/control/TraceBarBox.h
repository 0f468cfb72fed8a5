// SPDX-License-Identifier: GPL-3.0-or-later
// The trace tracker on the control center's play area: the seconds left (a click opens its help),
// the light and the 36-segment bar with its idle animation. It keeps the bar's state and draws it;
// the counting is the trace rules' and the control center's.
#pragma once
#include <QCoreApplication>
#include <QPixmap>
#include <array>

#include "rules/control/TraceRules.h"

class ControlLabel;
class TraceMeter;
class QLabel;
class QWidget;
struct GamePaths;

enum class TraceLight { Blue, Orange, Red };

class TraceBarBox {
    Q_DECLARE_TR_FUNCTIONS(TraceBarBox)

public:
    TraceBarBox(QWidget* playArea, const GamePaths& paths);

    void showLight(TraceLight light);
    // The countdown; an empty text once a trace is lost.
    void showSeconds(const QString& text);
    // The seconds label, whose click opens the tracker's help.
    ControlLabel* secondsLabel() const { return m_seconds; }

    // The whole bar (the animation keeps its place), the bar rebuilt with the animation restarted,
    // one step of the idle animation, and the top segments a trace of `seconds` has lost removed.
    void fillBar();
    void restartBar();
    void idleStep();
    void trimBar(int seconds);
    const TraceBar& bar() const { return m_bar; }

private:
    void showBar();

    ControlLabel* m_seconds = nullptr;
    QLabel* m_light = nullptr;
    std::array<QWidget*, TraceSegments + 1> m_segments{};  // [1..36]; [0] unused
    TraceMeter* m_meter = nullptr;                          // the bar for a screen reader
    TraceBar m_bar;
    std::array<QPixmap, 3> m_lightPictures;  // blue, orange, red
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial box on the control center's play area: the step counter, the step's text, the
// arrows to the next and the previous step and the F2 hint. It keeps the step and whether the box
// shows; the paging rules are in rules/control/Tutorial.h.
#pragma once
#include <QCoreApplication>

#include "rules/control/Tutorial.h"

class ControlLabel;
class QLabel;
class QWidget;

class TutorialBox {
    Q_DECLARE_TR_FUNCTIONS(TutorialBox)

public:
    explicit TutorialBox(QWidget* playArea);

    // Back to step 1, shown.
    void restart();
    void next();
    void previous();
    // F2: hides or shows the box; the step stays.
    void toggle();
    int step() const { return m_tutorial.step; }

private:
    void show();
    void fitText();

    TutorialState m_tutorial;
    QWidget* m_box = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_text = nullptr;
    ControlLabel* m_nextArrow = nullptr;
    ControlLabel* m_previousArrow = nullptr;
};

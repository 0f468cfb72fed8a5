// The tutorial box on the control center's play area (`Picture2`): the step counter (`Label21`),
// the step's text (`Label19`), the arrows (`Image1` next, `Image2` previous) and the F2 hint
// (`Label20`). It keeps the step and whether the box shows; the paging rules are in
// rules/control/Tutorial.h.
#pragma once
#include "rules/control/Tutorial.h"

class ControlLabel;
class QLabel;
class QWidget;

class TutorialBox {
public:
    explicit TutorialBox(QWidget* playArea);

    // Back to step 1, shown.
    void Restart();
    void Next();
    void Previous();
    // F2: hides or shows the box; the step stays.
    void Toggle();
    int Step() const { return m_tutorial.step; }

    QWidget* Picture2 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    ControlLabel* Image1 = nullptr;
    ControlLabel* Image2 = nullptr;

private:
    void Show();
    void FitText();

    TutorialState m_tutorial;
};

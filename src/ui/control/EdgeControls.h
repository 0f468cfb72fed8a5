// The controls around the control center's panels: the hover area over the right-hand side
// (`Label9`, under everything else), the status line (`SayCap`), the exit image (`lExit`) and
// "<< Exit to Menu" (`Label10`) with their hover looks, the blinking and stepping lights (`Shape2`,
// `Shape3`) and the developer console's one-character box (`t`). Whether an exit control is
// hovered is kept here as state; what the controls do is the control center's.
#pragma once
#include <QPixmap>
#include <QString>
#include <memory>

#include "platform/ScreenFrame.h"

class ControlLabel;
class QLabel;
class QLineEdit;
class QWidget;
struct GamePaths;

class EdgeControls {
public:
    EdgeControls(QWidget* playArea, const GamePaths& paths);

    void Load_Images();

    // A status text in white (trimmed), or the trace warning's red.
    void Say(const QString& text);
    void ShowWarningColour();
    // Step 1..7 of the status line's flash: shown on odd steps, hidden on even ones and after the
    // last. Returns false once the flash is over.
    bool FlashStep(int step);

    void ShowExitHover(bool hovered);
    void ShowLabel10Hover(bool hovered);
    bool Label10Hovered() const { return m_label10Hover; }

    void BlinkLight();
    void StepLight() { m_stepLight->step(); }

    // The developer console: armed, the box can be shown (and takes the focus).
    void ArmConsole();
    void ShowConsole();

    ControlLabel* Label9 = nullptr;
    QLabel* SayCap = nullptr;
    ControlLabel* lExit = nullptr;
    QWidget* Shape2 = nullptr;
    QWidget* Shape3 = nullptr;
    ControlLabel* Label10 = nullptr;
    QLineEdit* t = nullptr;

private:
    const GamePaths& m_paths;
    std::unique_ptr<SteppingLight> m_stepLight;
    QPixmap m_exitPicture;
    bool m_exitHover = false;
    bool m_label10Hover = false;
    bool m_consoleArmed = false;
};

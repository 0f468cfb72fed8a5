// SPDX-License-Identifier: GPL-3.0-or-later
// The controls around the control center's panels: the hover area over the right-hand side (under
// everything else), the status line, the exit image and "<< Exit to Menu" with their hover looks,
// the blinking and the stepping light and the developer console's one-character box. Whether an
// exit control is hovered is kept here as state; what the controls do is the control center's.
#pragma once
#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>

#include "platform/ScreenFrame.h"

class ControlLabel;
class QLabel;
class QLineEdit;
class QWidget;
struct GamePaths;

class EdgeControls {
    Q_DECLARE_TR_FUNCTIONS(EdgeControls)

public:
    EdgeControls(QWidget* playArea, const GamePaths& paths);

    // Told of the mouse over the right-hand side, of a click on either exit control and of a
    // character typed into the console. The clicks and the character arrive from the event loop:
    // leaving deletes the control center, and acting on a character may run the win sequence's
    // modal boxes, neither of which may start inside the control's own event handling.
    std::function<void()> onRightAreaMoved;
    std::function<void()> onLeave;
    std::function<void(const QString& text)> onConsoleTyped;

    void loadPictures();

    // A status text in white (trimmed), or the trace warning's red.
    void showStatus(const QString& text);
    void showWarningColour();
    // Step 1..7 of the status line's flash: shown on even steps, hidden on odd ones and after the
    // last. Returns false once the flash is over.
    bool flashStep(int step);

    void showExitHover(bool hovered);
    void showExitLinkHover(bool hovered);

    void blinkLight();
    void stepLight() { m_stepLight->step(); }

    // The developer console: armed, the box can be shown (and takes the focus).
    void armConsole();
    void showConsole();
    void clearConsole();

private:
    const GamePaths& m_paths;
    ControlLabel* m_rightArea = nullptr;
    QLabel* m_statusLine = nullptr;
    ControlLabel* m_exitImage = nullptr;
    QWidget* m_blinkingLight = nullptr;
    QWidget* m_steppingLight = nullptr;
    ControlLabel* m_exitLink = nullptr;
    QLineEdit* m_console = nullptr;
    std::unique_ptr<SteppingLight> m_stepLight;
    QPixmap m_exitPicture;
    bool m_exitHover = false;
    bool m_exitLinkHover = false;
    bool m_consoleArmed = false;
};

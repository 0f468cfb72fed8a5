// The game's message box: a heading, a text and an OK button on its own background, centred over
// the active screen. Esc, Enter, Space or the button close it; closing tells the control center,
// which switches its clock back on while a game runs. Every call of SayMessage opens a box of its own.
#pragma once
#include <QLabel>
#include <QString>

#include "platform/FloatingWindow.h"

class PictureButton;

constexpr int ModalMessage = 92;

class xSay : public FloatingWindow {
    Q_OBJECT

public:
    // `screen` null: the active screen.
    xSay(const QString& heading, const QString& text, QWidget* screen = nullptr);

    QLabel* lblHead = nullptr;
    QLabel* lblText = nullptr;
    PictureButton* Command1 = nullptr;

protected:
    bool KeyPreview(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// Mode 92 shows the box modal and returns once it is closed (then the result is null); any other
// mode shows it beside the game and returns it at once. The texts are shown as given; CR LF pairs
// are line breaks.
xSay* SayMessage(const QString& heading, const QString& text, int mode);

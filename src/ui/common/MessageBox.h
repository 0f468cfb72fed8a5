// The game's message box: a heading, a text and an OK button on its own background, centred over
// the session's screen. Esc, Enter, Space or the button close it; closing tells the session, whose
// control center switches its clock back on while a game runs. Every call of SayMessage opens a box
// of its own.
#pragma once
#include <QLabel>
#include <QString>

#include "platform/FloatingWindow.h"

class GameSession;
struct GamePaths;
class PictureButton;

constexpr int ModalMessage = 92;

class MessageBox : public FloatingWindow {
    Q_OBJECT

public:
    MessageBox(const GamePaths& paths, const QString& heading, const QString& text, QWidget* screen);

    QLabel* lblHead = nullptr;
    QLabel* lblText = nullptr;
    PictureButton* Command1 = nullptr;

protected:
    bool KeyPreview(QKeyEvent* event) override;
};

// Opens a box over the session's screen. Mode 92 shows it modal and returns once it is closed (then
// the result is null); any other mode shows it beside the game and returns it at once. The texts are
// shown as given; CR LF pairs are line breaks.
MessageBox* SayMessage(GameSession& session, const QString& heading, const QString& text, int mode);

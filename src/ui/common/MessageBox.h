// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message box: a heading, a text and an OK button on its own background, centred over
// the session's screen. Esc, Enter, Space or the button close it; closing tells the session, whose
// control center switches its clock back on while a game runs. Every call of ShowMessage opens a
// box of its own.
#pragma once
#include <QLabel>
#include <QString>

#include "platform/FloatingWindow.h"

class GameSession;
struct GamePaths;
class PictureButton;

// A modal box holds the game's input until it is closed; a modeless one opens beside the game.
enum class MessageMode { Modeless, Modal };

class MessageBox : public FloatingWindow {
    Q_OBJECT

public:
    MessageBox(const GamePaths& paths, const QString& heading, const QString& text, QWidget* screen);

    QString heading() const;
    QString text() const;

protected:
    bool keyPreview(QKeyEvent* event) override;

private:
    QLabel* m_heading = nullptr;
    QLabel* m_text = nullptr;
    PictureButton* m_okButton = nullptr;
};

// Opens a box over the session's screen. A modal box returns once it is closed (then the result is
// null); a modeless one shows beside the game and is returned at once. The texts are
// shown as given; CR LF pairs are line breaks.
MessageBox* ShowMessage(GameSession& session, const QString& heading, const QString& text, MessageMode mode);

// SPDX-License-Identifier: GPL-3.0-or-later
// The score card of a finished daily contract: the day and its seed, the cash, the servers owned,
// the files sold and the days played, and the same as one line of text that the player can select
// or copy with the COPY button to share. OK, Esc or Enter close it; the control center shows it
// modal and then returns to the menu.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "platform/FloatingWindow.h"
#include "rules/game/DailyContract.h"

struct GamePaths;
class PictureButton;

class ScoreCardBox : public FloatingWindow {
    Q_OBJECT

public:
    ScoreCardBox(const GamePaths& paths, const ScoreCard& card, QWidget* screen);

    // Puts the card's line on the clipboard and says so.
    void copyLine();
    QString line() const { return m_line->text(); }

protected:
    bool keyPreview(QKeyEvent* event) override;

private:
    QLineEdit* m_line = nullptr;
    QLabel* m_copied = nullptr;
    PictureButton* m_copyButton = nullptr;
    PictureButton* m_okButton = nullptr;
};

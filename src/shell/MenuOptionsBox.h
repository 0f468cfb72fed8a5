// The main menu's options box (`BoxOptions`): three check boxes tied to the settings store. A click
// writes its key at once; the music box also starts or stops the menu music at once.
#pragma once
#include <QCheckBox>

#include "shell/MenuPictureBox.h"

class GameSession;

class MenuOptionsBox : public MenuPictureBox {
public:
    MenuOptionsBox(GameSession& session, QWidget* parent = nullptr);

    // Ticks the boxes from the settings (an absent key counts as on).
    void ReadSettings();
    // Writes all three boxes, as the menu does when it closes.
    void WriteSettings() const;

    QCheckBox* chkMusic = nullptr;  // PlayMusic
    QCheckBox* chkSound = nullptr;  // PlaySound
    QCheckBox* chkSave = nullptr;   // SaveOnExit

private:
    GameSession& m_session;
};

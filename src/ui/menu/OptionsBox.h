// The main menu's options box (`BoxOptions`): three check boxes tied to the settings store. A click
// writes its key at once; the music box also starts or stops the menu music at once. Below them,
// the play area's size: "Fit screen" or "Actual size", which takes effect at once through
// `onDisplayChanged` (the program starts again at the main menu in the new size).
#pragma once
#include <QCheckBox>
#include <QRadioButton>
#include <functional>

#include "ui/menu/MenuPictureBox.h"

class GameSession;

class OptionsBox : public MenuPictureBox {
public:
    OptionsBox(GameSession& session, QWidget* parent = nullptr);

    // Ticks the boxes from the settings (an absent key counts as on).
    void ReadSettings();
    // Writes all three boxes, as the menu does when it closes.
    void WriteSettings() const;

    QCheckBox* chkMusic = nullptr;  // PlayMusic
    QCheckBox* chkSound = nullptr;  // PlaySound
    QCheckBox* chkSave = nullptr;   // SaveOnExit
    QRadioButton* optFit = nullptr;     // Display: fit the screen
    QRadioButton* optActual = nullptr;  // Display: 1024 x 768 pixels

    // Called after the player chose the other display size (and it was saved).
    std::function<void()> onDisplayChanged;

private:
    GameSession& m_session;
};

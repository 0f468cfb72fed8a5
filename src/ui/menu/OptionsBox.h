// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's options box: four check boxes tied to the settings store. A click writes its key
// at once; the music box also starts or stops the menu music at once. Below them, the play area's
// size: "Fit screen" or "Actual size", which takes effect at once through `onDisplayChanged` (the
// program starts again at the main menu in the new size). Above them, under the box's heading, the
// language: System, English or Deutsch, applied the same way through `onLanguageChanged`.
#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <functional>

#include "ui/menu/MenuPictureBox.h"

class GameSession;
struct GamePaths;

class OptionsBox : public MenuPictureBox {
    Q_OBJECT

public:
    OptionsBox(GameSession& session, QWidget* parent = nullptr);

    // The box's picture, from the game's `id` folder.
    void loadPictures(const GamePaths& paths);

    // Ticks the boxes from the settings (an absent key counts as on).
    void readSettings();
    // Writes all four boxes, as the menu does when it closes.
    void writeSettings() const;

    // Called after the player chose the other display size (and it was saved).
    std::function<void()> onDisplayChanged;
    // Called after the player chose another language (and it was saved).
    std::function<void()> onLanguageChanged;

private:
    GameSession& m_session;

    QCheckBox* m_musicCheck = nullptr;        // PlayMusic
    QCheckBox* m_soundCheck = nullptr;        // PlaySound
    QCheckBox* m_saveOnExitCheck = nullptr;   // SaveOnExit
    QCheckBox* m_debriefCheck = nullptr;      // Debrief: the debrief after each job
    QRadioButton* m_fitScreenOption = nullptr;   // Display: fit the screen
    QRadioButton* m_actualSizeOption = nullptr;  // Display: 1024 x 768 pixels
    QButtonGroup* m_languageOptions = nullptr;   // Language: one button per LanguageChoice, its id
};

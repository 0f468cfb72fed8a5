// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings, kept per user in Qt's settings store (organisation and application
// "Corvexis", group "Settings") so that they hold for every agent: the music, the sounds, saving on
// exit, the display flag the start screen stores and the play area's size. Values are texts; the
// three switches are "0" and "1", and an absent switch counts as on.
//
// The session owns the one the windows use. Every instance reads and writes the same store, so the
// start of the program, which must know the display's size before the session exists, makes its own.
#pragma once
#include <QString>

enum class SettingKey {
    PlayMusic,    // the music switch
    PlaySound,    // the click sound switch
    SaveOnExit,   // save the agent when the player leaves the control center
    DisplayConf,  // the start screen's display flag: stored, never acted on
    DisplaySize,  // "actual" for actual size; anything else fits the screen
    Debrief,      // the debrief after each job
    Language,     // "System" (or absent), "English" or "Deutsch"
};

class GameSettings {
public:
    // The key's name in the store: "PlayMusic", "PlaySound", "SaveOnExit", "DisplayConf", "Display",
    // "Debrief", "Language".
    static QString keyName(SettingKey key);

    QString value(SettingKey key, const QString& fallback = QString()) const;
    void setValue(SettingKey key, const QString& value);

    // A switch is on when its value is the number 1, or when it is absent.
    bool isOn(SettingKey key) const;
    // Writes "1" or "0".
    void setOn(SettingKey key, bool on);
};

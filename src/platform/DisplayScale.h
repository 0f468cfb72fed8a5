// SPDX-License-Identifier: GPL-3.0-or-later
// The play area's size on the screen. "Fit screen" (the default) scales the whole game, keeping
// its 4:3 shape, to the largest size the monitor it opens on holds: every position, font and
// picture together, through Qt's scale factor, chosen once before the first window. "Actual size"
// shows the 1024 x 768 play area pixel for pixel.
#pragma once
#include <QString>
#include <string>

#include "platform/GameSettings.h"

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The factor that makes a 1024 x 768 play area as large as fits `screen`; 1 for an unknown size.
double FitScreenFactor(ScreenSize screen);

// The setting: true for "Fit screen", false for "Actual size".
bool FitScreenChosen(const GameSettings& settings);
void ChooseFitScreen(GameSettings& settings, bool fit);

// How ApplyDisplayScale sized the play area.
struct DisplayScale {
    enum class Choice {
        FitScreen,      // scaled to the monitor
        ActualSize,     // the player chose actual size
        PlayersFactor,  // the player's own QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS decides
        NoScreen,       // Qt knows no screen
    };
    Choice choice = Choice::NoScreen;
    double factor = 1.0;   // the factor set, for FitScreen and ActualSize
    QString screenName;    // the monitor the game opens on
    ScreenSize screen;     // its size before the factor, in Qt's pixels
};

// Run once the application object exists and before any window: sizes the play area for the
// primary screen, the monitor the game's screens cover, from Qt's own screen information. The
// factor is Qt's global one, the factor QT_SCALE_FACTOR sets at start, set here through Qt's
// scaling interface while no window exists yet, so neither a probe of the display before Qt starts
// nor a restart is needed. A QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS of the player's own is left
// as Qt applied it.
DisplayScale ApplyDisplayScale(const GameSettings& settings);

// One line for the log: "fit screen on HDMI-1 (1920 x 1080): factor 1.40625".
std::string DescribeDisplayScale(const DisplayScale& scale);

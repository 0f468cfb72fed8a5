// The play area's size on the screen. "Fit screen" (the default) scales the whole game, keeping
// its 4:3 shape, to the largest size the screen holds: every position, font and picture together,
// through Qt's scale factor, chosen once before the application starts. "Actual size" shows the
// 1024 x 768 play area pixel for pixel.
#pragma once
#include <optional>

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The factor that makes a 1024 x 768 play area as large as fits `screen`; 1 for an unknown size.
double FitScreenFactor(ScreenSize screen);

// The size of the X display's first screen; empty without an X display. The connection it asked
// through stays open until CloseDisplayProbe.
std::optional<ScreenSize> PrimaryScreenSize();
// Closes the connection PrimaryScreenSize left open; call once Qt has made its own.
void CloseDisplayProbe();

// The setting: true for "Fit screen", false for "Actual size".
bool FitScreenChosen();
void ChooseFitScreen(bool fit);

// Run before the application object exists: sets Qt's scale factor for "Fit screen" on an X
// display, unless the player set QT_SCALE_FACTOR himself or windows are drawn offscreen. Returns
// the factor in use (1 when none was set).
double ApplyDisplayScale();

// Takes back the scale factor ApplyDisplayScale set, so a game started from this one chooses its
// own (the player's own QT_SCALE_FACTOR stays).
void ForgetDisplayScale();

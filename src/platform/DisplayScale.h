// The play area's size on the screen. "Fit screen" (the default) scales the whole game, keeping
// its 4:3 shape, to the largest size the screen holds: every position, font and picture together,
// through Qt's scale factor, chosen once before the application starts. "Actual size" shows the
// 1024 x 768 play area pixel for pixel.
#pragma once
#include <optional>

#include "platform/GameSettings.h"

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The factor that makes a 1024 x 768 play area as large as fits `screen`; 1 for an unknown size.
double FitScreenFactor(ScreenSize screen);

// The size of the X display's first screen, asked before Qt starts. The connection it asked through
// stays open while the probe lives: an X server that is still taking down a client may refuse the
// next one, so Qt's own connection must be made before this one closes.
class DisplayProbe {
public:
    DisplayProbe();  // asks the X server named by DISPLAY; no size without one
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    std::optional<ScreenSize> size() const { return m_size; }
    // Closes the connection; call once Qt has made its own.
    void close();

private:
    std::optional<ScreenSize> m_size;
    void* m_connection = nullptr;  // xcb_connection_t, kept out of this header
};

// The setting: true for "Fit screen", false for "Actual size".
bool FitScreenChosen(const GameSettings& settings);
void ChooseFitScreen(GameSettings& settings, bool fit);

// Qt's scale factor as ApplyDisplayScale left it.
struct DisplayScale {
    double factor = 1.0;
    bool setHere = false;  // QT_SCALE_FACTOR was set by ApplyDisplayScale, not by the player
};

// Run before the application object exists: sets Qt's scale factor for "Fit screen" on an X
// display, unless the player set QT_SCALE_FACTOR himself or windows are drawn offscreen.
DisplayScale ApplyDisplayScale(const GameSettings& settings, const DisplayProbe& probe);

// Takes back the scale factor ApplyDisplayScale set, so a game started from this one chooses its
// own (the player's own QT_SCALE_FACTOR stays).
void ForgetDisplayScale(const DisplayScale& scale);

#include "platform/DisplayScale.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <xcb/xcb.h>

#include "platform/SettingsStore.h"

namespace {

constexpr int PlayWidth = 1024;
constexpr int PlayHeight = 768;
const char* const DisplayKey = "Display";
const char* const ActualSize = "actual";
bool scaleSetHere = false;
xcb_connection_t* g_probe = nullptr;

} // namespace

double FitScreenFactor(ScreenSize screen)
{
    if (screen.width <= 0 || screen.height <= 0)
        return 1.0;
    const double factor = std::min(static_cast<double>(screen.width) / PlayWidth,
                                   static_cast<double>(screen.height) / PlayHeight);
    // Whole pixels of play-area height, so the factor does not drift by a rounding error.
    return std::floor(factor * PlayHeight) / PlayHeight;
}

std::optional<ScreenSize> PrimaryScreenSize()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;
    // A display server that has only just started may refuse its first client: ask again briefly.
    for (int attempt = 0; attempt < 5; ++attempt) {
        int screenNumber = 0;
        xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
        std::optional<ScreenSize> size;
        if (!xcb_connection_has_error(connection)) {
            xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
            for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
                xcb_screen_next(&screens);
            if (screens.rem > 0)
                size = ScreenSize{screens.data->width_in_pixels, screens.data->height_in_pixels};
            if (size) {
                // Held open until Qt has connected (CloseDisplayProbe): an X server that is still
                // taking down a client may refuse the next one, and Qt's connection, made just
                // after, would then fail and end the game. The round trip lets the server finish
                // taking this one on first.
                std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
                CloseDisplayProbe();
                g_probe = connection;
                return size;
            }
        }
        xcb_disconnect(connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    return std::nullopt;
}

void CloseDisplayProbe()
{
    if (g_probe)
        xcb_disconnect(g_probe);
    g_probe = nullptr;
}

bool FitScreenChosen()
{
    return GetSetting(DisplayKey) != ActualSize;
}

void ChooseFitScreen(bool fit)
{
    SaveSetting(DisplayKey, fit ? "fit" : ActualSize);
}

double ApplyDisplayScale()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((!platform.isEmpty() && !platform.startsWith("xcb")) || !FitScreenChosen())
        return 1.0;
    const std::optional<ScreenSize> screen = PrimaryScreenSize();
    if (!screen)
        return 1.0;
    const double factor = FitScreenFactor(*screen);
    if (factor == 1.0)
        return 1.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 10));
    scaleSetHere = true;
    return factor;
}

void ForgetDisplayScale()
{
    if (scaleSetHere)
        qunsetenv("QT_SCALE_FACTOR");
    scaleSetHere = false;
}

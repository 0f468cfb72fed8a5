#include "platform/DisplayScale.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <xcb/xcb.h>



namespace {

constexpr int PlayWidth = 1024;
constexpr int PlayHeight = 768;
const char* const ActualSize = "actual";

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

DisplayProbe::DisplayProbe()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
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
                // Held open until Qt has connected (close()); the round trip lets the server finish
                // taking this client on first.
                std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
                m_connection = connection;
                m_size = size;
                return;
            }
        }
        xcb_disconnect(connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

DisplayProbe::~DisplayProbe()
{
    close();
}

void DisplayProbe::close()
{
    if (m_connection)
        xcb_disconnect(static_cast<xcb_connection_t*>(m_connection));
    m_connection = nullptr;
}

bool FitScreenChosen(const GameSettings& settings)
{
    return settings.value(SettingKey::DisplaySize) != ActualSize;
}

void ChooseFitScreen(GameSettings& settings, bool fit)
{
    settings.setValue(SettingKey::DisplaySize, fit ? "fit" : ActualSize);
}

DisplayScale ApplyDisplayScale(const GameSettings& settings, const DisplayProbe& probe)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return {qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), false};
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((!platform.isEmpty() && !platform.startsWith("xcb")) || !FitScreenChosen(settings))
        return {};
    const std::optional<ScreenSize> screen = probe.size();
    if (!screen)
        return {};
    const double factor = FitScreenFactor(*screen);
    if (factor == 1.0)
        return {};
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 10));
    return {factor, true};
}

void ForgetDisplayScale(const DisplayScale& scale)
{
    if (scale.setHere)
        qunsetenv("QT_SCALE_FACTOR");
}

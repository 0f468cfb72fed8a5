// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>

namespace {

// The size the play area is laid out in; every factor is measured against it.
constexpr int PlayWidth = 1024;
constexpr int PlayHeight = 768;
const char* const ActualSize = "actual";

std::string SizeText(ScreenSize size)
{
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

} // namespace

double FitScreenFactor(ScreenSize screen)
{
    // A zero or negative screen size means the size is unknown, so the play area is left unscaled.
    if (screen.width <= 0 || screen.height <= 0)
        return 1.0;
    // For 1920 x 1080: 1.875 against 1.40625 gives 1.40625, and 1.40625 × 768 = 1080 rows, so the
    // factor stays 1.40625. For 1366 x 768 the height limits it to exactly 1.
    const double factor = std::min(static_cast<double>(screen.width) / PlayWidth,
                                   static_cast<double>(screen.height) / PlayHeight);
    // Whole pixels of play-area height, so the factor does not drift by a rounding error.
    return std::floor(factor * PlayHeight) / PlayHeight;
}

bool FitScreenChosen(const GameSettings& settings)
{
    // Any stored value but "actual" selects fit screen.
    return settings.value(SettingKey::DisplaySize) != ActualSize;
}

void ChooseFitScreen(GameSettings& settings, bool fit)
{
    settings.setValue(SettingKey::DisplaySize, fit ? "fit" : ActualSize);
}

DisplayScale ApplyDisplayScale(const GameSettings& settings)
{
    DisplayScale scale;
    // A factor the player set in the environment wins: nothing is measured or set. When only
    // per-screen factors are given, the factor is reported as 1.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        scale.choice = DisplayScale::Choice::PlayersFactor;
        scale.factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        return scale;
    }
    // Back to Qt's own pixels first, so the monitor's size is measured without a factor of ours.
    QHighDpiScaling::setGlobalFactor(1.0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the choice stays NoScreen, with factor 1 and Qt's factor left at the
    // 1 just set.
    if (!screen)
        return scale;
    scale.screenName = screen->name();
    scale.screen = ScreenSize{screen->geometry().width(), screen->geometry().height()};
    scale.choice = FitScreenChosen(settings) ? DisplayScale::Choice::FitScreen : DisplayScale::Choice::ActualSize;
    scale.factor = scale.choice == DisplayScale::Choice::FitScreen ? FitScreenFactor(scale.screen) : 1.0;
    // Set only after the screen was measured at factor 1, so the measured size is not itself
    // scaled.
    QHighDpiScaling::setGlobalFactor(scale.factor);
    return scale;
}

std::string DescribeDisplayScale(const DisplayScale& scale)
{
    const std::string screen = scale.screenName.toStdString() + " (" + SizeText(scale.screen) + ")";
    switch (scale.choice) {
    case DisplayScale::Choice::FitScreen:
        return "fit screen on " + screen + ": factor " + QString::number(scale.factor, 'g', 10).toStdString();
    case DisplayScale::Choice::ActualSize:
        return "actual size on " + screen;
    case DisplayScale::Choice::PlayersFactor:
        return "the player's own Qt scale factor: " + QString::number(scale.factor, 'g', 10).toStdString();
    case DisplayScale::Choice::NoScreen:
        return "no screen: actual size";
    }
    // Reached only for a value outside the four enumerators; it gives an empty line.
    return {};
}

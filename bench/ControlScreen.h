// SPDX-License-Identifier: GPL-3.0-or-later
// The running game the window benchmarks measure in: a new agent in a temporary game folder, with
// settings of its own, and the control center open over a plain window standing in for the main
// menu. The menu stand-in goes first and takes the control center with it.
#pragma once
#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>

#include "rules/game/NewAgent.h"
#include "ui/common/GameSession.h"
#include "ui/control/ControlCenter.h"

// Before the application is made: offscreen windows, silent sound unless chosen otherwise, and the
// game's settings names.
inline void PrepareWindowBench()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication::setOrganizationName("Corvexis");
    QCoreApplication::setApplicationName("Corvexis");
}

struct ControlScreen {
    QTemporaryDir home;
    GameSession session;
    GameState& state;
    QWidget menu;
    QPointer<ControlCenter> control;

    ControlScreen() : session(GamePaths::inFolder(CORVEXIS_BUILD_STAGE_DIR)), state(session.state())
    {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        state.paths.savedDir = std::filesystem::path(home.path().toStdString()) / "saved";
        CreateAgentState(state, "ace", "Here", "ace@x.net", WorldChoice{7});
        menu.show();
        control = new ControlCenter(session, &menu);
        control->show();
        QCoreApplication::processEvents();
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over from the main menu to the control center once a new agent has signed up or an
// agent file has been loaded: the control center shows, the menu hides, the figures refresh,
// and a new agent gets the welcome post and the first posts of his world.
#pragma once

class GameSession;
class QWidget;
class ControlCenter;

enum class GameStartKind { SignedUp, LoadedAgent };

ControlCenter* StartGame(GameSession& session, QWidget* mainMenu, GameStartKind kind);

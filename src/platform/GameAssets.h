// The game's folders for windows that are opened without a game state at hand (the message box,
// the end screens, the menus). The program sets them once at start from --home; until then they
// resolve as a start without --home would.
#pragma once
#include <QPixmap>
#include <string>

#include "core/GamePaths.h"

void SetGamePaths(const GamePaths& paths);
const GamePaths& CurrentGamePaths();

// A picture of the `id` folder by file name ("i-01.imz"); null when missing or unreadable.
QPixmap LoadAssetPicture(const std::string& name);

// SPDX-License-Identifier: GPL-3.0-or-later
// The language the windows speak, for the texts a window reads from the game's data before a game
// has set GameState::language (the menu's scrolling text, the handbook): the game sets Qt's
// default locale to German when the player's language is German, and to another one otherwise.
#pragma once
#include <QLocale>

#include "core/TextLanguage.h"

inline TextLanguage WindowLanguage()
{
    return QLocale().language() == QLocale::German ? TextLanguage::German : TextLanguage::English;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's font configuration, read before Qt asks fontconfig for it.
#pragma once
#include <fontconfig/fontconfig.h>

// Reads the font configuration fontconfig's first FcInit reads (fonts.conf, or the file
// FONTCONFIG_FILE names, with all it includes) and its fonts from the caches. Null where FcInit is
// left to do it: fontconfig older than 2.13.91, a configuration that cannot be read whole, or one
// that names no cache folder (FcInit gives such a one its defaults).
FcConfig* ReadFontConfiguration();

// Makes that configuration fontconfig's own, before anything has asked for one; call before the
// application object exists. FcInit would also read every template of fontconfig's conf.avail
// folder (half a hundred files) for the descriptions its listing tool shows: a seventh of the
// instructions of the game's start, for nothing the game uses.
void LoadFontConfiguration();

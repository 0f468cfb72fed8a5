// SPDX-License-Identifier: GPL-3.0-or-later
// The game's music, written as note data: the calm, dark main-menu piece and the driving in-game
// piece. Each returns the tracks of a complete format-1 MIDI file at TicksPerQuarter.
#pragma once
#include <vector>

#include "platform/sound/MidiWriter.h"

std::vector<MidiTrack> MenuMusic();  // si-1.mid, D minor, 70 beats a minute, 28 bars
std::vector<MidiTrack> GameMusic();  // si-3.mid, E minor, 108 beats a minute, 56 bars, loops

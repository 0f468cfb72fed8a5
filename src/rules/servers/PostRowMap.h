// SPDX-License-Identifier: GPL-3.0-or-later
// Which post slot each row of a server browser opens. While the list is filled every row's slot is
// pushed in at place 1, so place 1 holds the slot registered last and the first row's slot sits
// furthest down; `MirrorHackerSlot` turns a slot read back from it into the slot of a hacker post,
// whose posts stand at the bottom of their list.
#pragma once
#include <array>

#include "core/GameState.h"

class PostRowMap {
public:
    static constexpr int Places = PostSlots;

    // Registers post slot `slot` for the row just added: every place moves one down first.
    void registerRow(int slot);
    // Place k receives place k - 1 (k = 12 down to 2); place 12's entry is lost and place 1 is 0.
    void shiftDown();
    void clear();

    // The slot at place 1..12; 0 outside that range.
    int slotAt(int place) const;

private:
    std::array<int, Places> m_places{};
};

// With `rows` rows showing: one row always means slot 12; for 2..12 rows a slot s from 13 - rows
// to 12 is mirrored within that range (25 - rows - s); anything else comes back unchanged.
int MirrorHackerSlot(int slot, int rows);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/servers/PostRowMap.h"

void PostRowMap::registerRow(int slot)
{
    // shiftDown leaves place 1 at 0 for this slot. After more than twelve rows, the earliest
    // registered slots fall off the bottom.
    shiftDown();
    m_places[0] = slot;
}

void PostRowMap::shiftDown()
{
    // Walking upward from the bottom copies each place before it is overwritten; walking downward
    // would spread place 1 into every place.
    for (int k = Places - 1; k >= 1; --k)
        m_places[static_cast<std::size_t>(k)] = m_places[static_cast<std::size_t>(k - 1)];
    m_places[0] = 0;
}

void PostRowMap::clear()
{
    m_places.fill(0);
}

int PostRowMap::slotAt(int place) const
{
    if (place < 1 || place > Places)
        return 0;
    return m_places[static_cast<std::size_t>(place - 1)];
}

int MirrorHackerSlot(int slot, int rows)
{
    if (rows == 1)
        return PostSlots;
    // With 12 slots and 3 rows, slots 10..12 mirror within their range: slot 10 gives 25 - 3 - 10
    // = 12, slot 11 stays 11, and slot 12 gives 10.
    if (rows >= 2 && rows <= PostSlots && slot >= PostSlots + 1 - rows && slot <= PostSlots)
        return 2 * PostSlots + 1 - rows - slot;
    return slot;
}

#include "rules/servers/PostRowMap.h"

void PostRowMap::AddMatrix(int slot)
{
    MoveUpMatrix();
    m_places[0] = slot;
}

void PostRowMap::MoveUpMatrix()
{
    for (int k = Places - 1; k >= 1; --k)
        m_places[static_cast<std::size_t>(k)] = m_places[static_cast<std::size_t>(k - 1)];
    m_places[0] = 0;
}

void PostRowMap::ClEArIMaTRiX()
{
    m_places.fill(0);
}

int PostRowMap::Place(int place) const
{
    if (place < 1 || place > Places)
        return 0;
    return m_places[static_cast<std::size_t>(place - 1)];
}

int Revise(int t, int items)
{
    if (items == 1)
        return PostSlots;
    if (items >= 2 && items <= PostSlots && t >= PostSlots + 1 - items && t <= PostSlots)
        return 2 * PostSlots + 1 - items - t;
    return t;
}

int PostSlotForRow(ServerMode mode, int row, const PostRowMap& rowMatrix, int items)
{
    int slot = 0;
    if (mode == ServerMode::Hacker)
        slot = Revise(rowMatrix.Place(row + 1), items);
    else if (mode == ServerMode::News)
        slot = row + 1;
    return slot >= 1 && slot <= PostSlots ? slot : 0;
}

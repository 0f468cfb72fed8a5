#include "world/ServerTable.h"

#include "core/Text.h"

void ClearServerTable(ServerTable& servers)
{
    for (ServerRecord& server : servers)
        server.ip.clear();
}

int FindFreeServerSlot(ServerTable& servers)
{
    // The table is kept in age order: oldest in slot 1, newest in the last occupied slot. A new
    // record goes after every occupied slot; empty slots between records (a damaged or hand-made
    // file) are closed up first, keeping the order.
    const auto occupied = [&servers](int slot) { return !Trim(servers[slot].ip).empty(); };
    int last = 0;
    for (int slot = 1; slot <= ServerTable::size(); ++slot)
        if (occupied(slot))
            last = slot;
    if (last < ServerTable::size())
        return last + 1;

    int kept = 0;
    for (int slot = 1; slot <= ServerTable::size(); ++slot)
        if (occupied(slot)) {
            ++kept;
            if (kept != slot)
                servers[kept] = servers[slot];
        }
    if (kept == ServerTable::size()) {
        // Full: the oldest record goes, so every post's target that is still on a board stays.
        for (int slot = 1; slot < ServerTable::size(); ++slot)
            servers[slot] = servers[slot + 1];
        kept = ServerTable::size() - 1;
    }
    for (int slot = kept + 1; slot <= ServerTable::size(); ++slot)
        servers[slot] = ServerRecord{};
    return kept + 1;
}

int StoreTarget(ServerTable& servers, const ServerRecord& record)
{
    const int slot = FindFreeServerSlot(servers);
    servers[slot] = record;
    return slot;
}

#include "world/ServerTable.h"

#include "core/Text.h"

void ClearServerTable(ServerTable& servers)
{
    for (ServerRecord& server : servers)
        server.ip.clear();
}

int FindFreeServerSlot(ServerTable& servers)
{
    for (int slot = 1; slot <= ServerTable::size(); ++slot)
        if (Trim(servers[slot].ip).empty())
            return slot;
    for (int slot = ServerTable::size(); slot >= 2; --slot)
        servers[slot] = servers[slot - 1];
    ClearServerRecord(servers[1]);
    return 1;
}

int StoreTarget(ServerTable& servers, const ServerRecord& record)
{
    const int slot = FindFreeServerSlot(servers);
    CopyServerRecord(servers[slot], record);
    return slot;
}

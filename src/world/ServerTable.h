// The 100-slot table of the world's target servers. A slot is empty when its trimmed ip is empty;
// new servers take the lowest empty slot, and a full table drops its oldest record.
#pragma once
#include "core/GameState.h"

// Blanks the ip of every slot; the other fields keep stale values until the slot is reused.
void ClearServerTable(ServerTable& servers);

// The first empty slot; with none, shifts every record down one slot (slot 100's is dropped)
// and returns the emptied slot 1.
int FindFreeServerSlot(ServerTable& servers);

// Copies the record into the slot FindFreeServerSlot gives; returns that slot.
int StoreTarget(ServerTable& servers, const ServerRecord& record);

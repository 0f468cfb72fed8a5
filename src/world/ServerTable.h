// SPDX-License-Identifier: GPL-3.0-or-later
// The 100-slot table of the world's target servers. A slot is empty when its trimmed ip is empty;
// new servers take the lowest empty slot, and a full table drops its oldest record.
#pragma once
#include "core/GameState.h"

// Blanks the ip of every slot; the other fields keep stale values until the slot is reused.
void ClearServerTable(ServerTable& servers);

// The slot for a new record, which keeps the table in age order (oldest first): the slot after
// the last occupied one. When slot 100 is taken, empty slots between records are closed up; when
// none is empty, the oldest record (slot 1) is dropped and every other moves up one slot, so the
// table keeps the 100 newest and returns slot 100.
int FindFreeServerSlot(ServerTable& servers);

// Copies the record into the slot FindFreeServerSlot gives; returns that slot.
int StoreTarget(ServerTable& servers, const ServerRecord& record);

// Puts a full table read from an older save into age order, oldest first. Older games, once the
// table was full, put each new record in slot 1 and moved every other down a slot (dropping slot
// 100's): such a table holds its newest records newest first in slots 1 to k, then its oldest ones
// oldest first. The turning point k is read from the posts, whose servers are the newest: it is
// the k that puts every server a post names as late in the order as possible (0 for a table that
// never wrapped, 100 for one wholly newest first; without such servers, 100). A table that is not
// full never wrapped and stays as it is.
void RestoreAgeOrder(ServerTable& servers, const PostList& hackerPosts, const PostList& newsPosts);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/ServerTable.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/Text.h"

namespace {

// A dotted address of four numbers of one to three digits.
bool IsAddress(std::string_view text)
{
    int numbers = 0;
    std::size_t digits = 0;
    for (char c : text) {
        if (c == '.') {
            if (digits == 0)
                return false;
            ++numbers;
            digits = 0;
        } else if (++digits > 3) {
            return false;
        }
    }
    return digits > 0 && numbers == 3;
}

// Every address a post names: the runs of digits and dots that are addresses, whatever text
// stands around them ("(1.2.3.4)", "1.2.3.4helo", "at 1.2.3.4.").
void CollectAddresses(std::string_view post, std::set<std::string, std::less<>>& addresses)
{
    const auto isPart = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    for (std::size_t at = 0; at < post.size();) {
        if (!isPart(post[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < post.size() && isPart(post[end]))
            ++end;
        std::string_view run = post.substr(at, end - at);
        while (!run.empty() && run.back() == '.')
            run.remove_suffix(1);
        while (!run.empty() && run.front() == '.')
            run.remove_prefix(1);
        if (IsAddress(run))
            addresses.emplace(run);
        at = end;
    }
}

} // namespace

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
    const auto occupied = [&servers](int slot) {
        const std::string& ip = servers[slot].ip;
        return ip.find_first_not_of(' ') != std::string::npos;  // not blank
    };
    // The last occupied slot, looked for from the end: once the table is full, the first look.
    int last = ServerTable::size();
    while (last > 0 && !occupied(last))
        --last;
    if (last < ServerTable::size())
        return last + 1;

    int kept = 0;
    for (int slot = 1; slot <= ServerTable::size(); ++slot)
        if (occupied(slot)) {
            ++kept;
            if (kept != slot)
                servers[kept] = std::move(servers[slot]);  // `slot` is filled again or emptied below
        }
    if (kept == ServerTable::size()) {
        // Full: the oldest record goes, so every post's target that is still on a board stays.
        // Moved, not copied: the last slot is emptied below.
        for (int slot = 1; slot < ServerTable::size(); ++slot)
            servers[slot] = std::move(servers[slot + 1]);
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

void RestoreAgeOrder(ServerTable& servers, const PostList& hackerPosts, const PostList& newsPosts)
{
    constexpr int Slots = ServerTable::size();
    for (const ServerRecord& server : servers)
        if (TrimView(server.ip).empty())
            return;

    std::set<std::string, std::less<>> named;
    for (const PostList* posts : {&hackerPosts, &newsPosts})
        for (const std::string& post : *posts)
            CollectAddresses(post, named);
    std::array<bool, Slots + 1> posted{};
    for (int slot = 1; slot <= Slots; ++slot)
        posted[static_cast<std::size_t>(slot)] = named.contains(Trim(servers[slot].ip));

    // Where slot `slot` stands in the age order (1 oldest, 100 newest) when the table turned at k:
    // slots k+1..100 first, then slots k down to 1.
    const auto place = [](int slot, int k) { return slot > k ? slot - k : Slots + 1 - slot; };
    int bestTurn = Slots;
    int bestEarliest = -1;  // the earliest place of a named server at the best turn so far
    for (int k = 0; k <= Slots; ++k) {
        int earliest = Slots + 1;
        for (int slot = 1; slot <= Slots; ++slot)
            if (posted[static_cast<std::size_t>(slot)])
                earliest = std::min(earliest, place(slot, k));
        if (earliest >= bestEarliest) {  // a tie goes to the later turn
            bestEarliest = earliest;
            bestTurn = k;
        }
    }
    const ServerTable before = servers;
    for (int slot = 1; slot <= Slots; ++slot)
        servers[place(slot, bestTurn)] = before[slot];
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/ServerLists.h"

#include "core/Text.h"

namespace {

bool IsBlank(const std::string& text)
{
    // A text of only whitespace counts as blank, so AddToServerList drops such a text and treats a
    // slot holding one as free.
    return TrimView(text).empty();
}

} // namespace

PostList& ServerList(GameState& state, ServerListKind kind)
{
    switch (kind) {
    case ServerListKind::News: return state.newsPosts;
    case ServerListKind::Hacker: return state.hackerPosts;
    case ServerListKind::Chat: break;
    }
    // Chat, and any value outside the three enumerators, lands here and gives chatUsers.
    return state.chatUsers;
}

const PostList& ServerList(const GameState& state, ServerListKind kind)
{
    // Reuses the non-const mapping, and the reference goes back out as const.
    return ServerList(const_cast<GameState&>(state), kind);
}

void ShiftServerList(GameState& state, ServerListKind kind)
{
    PostList& list = ServerList(state, kind);
    // Runs from the last slot down so that each copy reads a slot not yet overwritten. Going
    // upward would copy slot 1's text into every slot.
    for (int slot = PostSlots; slot >= 2; --slot)
        list[slot] = list[slot - 1];
    list[1].clear();
}

void AddToServerList(GameState& state, const std::string& text, ServerListKind kind)
{
    PostList& list = ServerList(state, kind);
    if (IsBlank(text))
        return;
    if (kind == ServerListKind::News) {
        ShiftServerList(state, kind);
        list[1] = text;
        return;
    }
    // Hacker posts fill from the bottom, chat users from the top.
    const bool fromBottom = kind == ServerListKind::Hacker;
    for (int i = 1; i <= PostSlots; ++i) {
        // For Hacker, i = 1 looks at slot PostSlots first and works toward slot 1; for Chat, i is
        // the slot.
        const int slot = fromBottom ? PostSlots + 1 - i : i;
        if (IsBlank(list[slot])) {
            list[slot] = text;
            return;
        }
    }
    // With every slot taken, even a hacker post goes in at slot 1, and the text in the last slot
    // is lost.
    ShiftServerList(state, kind);
    list[1] = text;
}

void ClearServerLists(GameState& state)
{
    for (int slot = 1; slot <= PostSlots; ++slot) {
        state.newsPosts[slot].clear();
        state.hackerPosts[slot].clear();
        state.chatUsers[slot].clear();
    }
}

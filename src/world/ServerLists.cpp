#include "world/ServerLists.h"

#include "core/Text.h"

namespace {

PostList* ListOfKind(GameState& state, int kind)
{
    switch (kind) {
    case NewsList: return &state.newsPosts;
    case HackerList: return &state.hackerPosts;
    case ChatList: return &state.chatUsers;
    default: return nullptr;
    }
}

bool IsBlank(const std::string& text)
{
    return Trim(text).empty();
}

} // namespace

void ShiftServerList(GameState& state, int kind)
{
    PostList* list = ListOfKind(state, kind);
    if (!list)
        return;
    for (int slot = PostSlots; slot >= 2; --slot)
        (*list)[slot] = (*list)[slot - 1];
    (*list)[1].clear();
}

void AddToServerList(GameState& state, const std::string& text, int kind)
{
    PostList* list = ListOfKind(state, kind);
    if (!list || IsBlank(text))
        return;
    if (kind == NewsList) {
        ShiftServerList(state, kind);
        (*list)[1] = text;
        return;
    }
    // Hacker posts fill from the bottom, chat users from the top.
    const bool fromBottom = kind == HackerList;
    for (int i = 1; i <= PostSlots; ++i) {
        const int slot = fromBottom ? PostSlots + 1 - i : i;
        if (IsBlank((*list)[slot])) {
            (*list)[slot] = text;
            return;
        }
    }
    ShiftServerList(state, kind);
    (*list)[1] = text;
}

void ClearServerLists(GameState& state)
{
    for (int slot = 1; slot <= PostSlots; ++slot) {
        state.newsPosts[slot].clear();
        state.hackerPosts[slot].clear();
        state.chatUsers[slot].clear();
    }
}

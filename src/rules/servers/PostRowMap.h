// Which post slot each row of a server browser shows. While the list is filled every row's slot is
// pushed onto `rowMatrix`, so place 1 holds the slot registered last; `Revise` turns a value read
// back from it into the slot of a hacker post, whose posts stand at the bottom of their list.
#pragma once
#include <array>

#include "core/GameState.h"

class PostRowMap {
public:
    static constexpr int Places = PostSlots;

    // Registers post slot `slot` for the row just added.
    void AddMatrix(int slot);
    // Place k receives place k - 1 (k = 12 down to 2); place 12's entry is lost and place 1 is 0.
    void MoveUpMatrix();
    void ClEArIMaTRiX();

    // Place 1..12; 0 outside that range.
    int Place(int place) const;

private:
    std::array<int, Places> m_places{};
};

// With `items` rows showing: one row always means slot 12; for 2..12 rows a value t from
// 13 - items to 12 becomes 25 - items - t; anything else comes back unchanged.
int Revise(int t, int items);

enum class ServerMode { Hacker, News, Chat, None };

// The post slot that row `row` (from 0) opens: for hacker posts through `rowMatrix` and `Revise`,
// for news posts row + 1. 0 when the row opens no post (chat users, or no such slot).
int PostSlotForRow(ServerMode mode, int row, const PostRowMap& rowMatrix, int items);

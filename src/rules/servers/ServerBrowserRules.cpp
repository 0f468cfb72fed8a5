// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/servers/ServerBrowserRules.h"

#include "core/CommonRules.h"
#include "core/Text.h"
#include "rules/servers/Utf8Text.h"
#include "world/ServerLists.h"

namespace {

// Counted in characters, not bytes, through LeftCharacters.
constexpr std::size_t PostHeadLength = 32;

} // namespace

std::optional<ServerListKind> ServerListKindFor(ServerMode mode)
{
    // ServerMode::None leaves the switch and reaches the empty result.
    switch (mode) {
    case ServerMode::News: return ServerListKind::News;
    case ServerMode::Hacker: return ServerListKind::Hacker;
    case ServerMode::Chat: return ServerListKind::Chat;
    case ServerMode::None: break;
    }
    return std::nullopt;
}

std::vector<ServerListRow> ServerListRows(const GameState& state, ServerListKind kind)
{
    const PostList* list = &ServerList(state, kind);
    std::vector<ServerListRow> rows;
    // Lists are read from index 1. Blank slots are skipped, so a row's index differs from its slot
    // once a slot before it is blank.
    for (int slot = 1; slot <= PostSlots; ++slot) {
        const std::string entry = Trim((*list)[slot]);
        if (!entry.empty())
            rows.push_back({slot, FirstTextLine(entry)});
    }
    return rows;
}

ServerListing ListServer(const GameState& state, ServerMode mode)
{
    ServerListing listing;
    listing.mode = mode;
    const std::optional<ServerListKind> kind = ServerListKindFor(mode);
    if (!kind)
        return listing;
    listing.rows = ServerListRows(state, *kind);
    // The posts are copied at fill time, so later changes to the game's lists do not move what a
    // row opens; chat leaves them default.
    if (mode == ServerMode::Hacker)
        listing.posts = state.hackerPosts;
    else if (mode == ServerMode::News)
        listing.posts = state.newsPosts;
    // Rows are registered in row order. Since each slot is pushed in at place 1, the last row ends
    // up at place 1 and the first row at the place numbered by the row count.
    if (mode != ServerMode::Chat)
        for (const ServerListRow& row : listing.rows)
            listing.rowMap.registerRow(row.slot);
    return listing;
}

int ShownRowCount(const ServerListing& listing)
{
    int shown = 0;
    for (std::size_t row = 0; row < listing.rows.size() && row < static_cast<std::size_t>(PostSlots); ++row)
        if (!Trim(listing.rows[row].text).empty())
            ++shown;
    return shown;
}

int PostSlotForRow(ServerMode mode, int row, const PostRowMap& rowMap, int shownRows)
{
    int slot = 0;
    // Row r reads place r + 1, the slot of the r-th row from the end. Slots 10, 11, 12 in rows
    // 0..2 put 12 at place 1, and mirroring with 3 rows turns it back into 10: row 0 opens slot
    // 10.
    if (mode == ServerMode::Hacker)
        slot = MirrorHackerSlot(rowMap.slotAt(row + 1), shownRows);
    else if (mode == ServerMode::News)
        slot = row + 1;
    // A place that was never filled reads 0 and ends here as no post, as does any slot outside
    // 1..12.
    return slot >= 1 && slot <= PostSlots ? slot : 0;
}

RowOpening OpenServerRow(const ServerListing& listing, int row)
{
    RowOpening opening;
    // Covers -1 for no row chosen.
    if (row < 0 || static_cast<std::size_t>(row) >= listing.rows.size())
        return opening;
    const std::string& shown = listing.rows[static_cast<std::size_t>(row)].text;
    if (Trim(shown).empty())
        return opening;
    if (listing.mode == ServerMode::Chat) {
        opening.kind = RowOpening::Kind::Chat;
        opening.talker = shown;
        return opening;
    }
    // The shown count is recounted on every opening from the listing's own rows.
    const int slot = PostSlotForRow(listing.mode, row, listing.rowMap, ShownRowCount(listing));
    if (slot == 0)
        return opening;
    const std::string& post = listing.posts[slot];
    opening.kind = RowOpening::Kind::Post;
    // The heading is cut from the post as stored, while the viewer text is trimmed.
    opening.heading = PostViewerHead(post);
    opening.text = Trim(post);
    return opening;
}

std::string PostViewerHead(std::string_view post)
{
    // "..." is added even when the post is shorter than 32 characters.
    return LeftCharacters(post, PostHeadLength) + "...";
}

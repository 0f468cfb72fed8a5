// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/ServerListRefresh.h"

#include <array>
#include <cassert>

#include "world/GameFiles.h"

namespace {

// Numbered from 1 through ChatHandle, so handle n is entry n-1 here.
constexpr std::array<std::string_view, ChatHandleCount> ChatHandles{
    "MSN User",     "The 2600 Man", "Dude",        "Administrator", "[unknown]",    "127.0.0.1",
    "Domain Admin", "Moderator",    "Gurubot",     "John",          "bluethread",   "Centauri",
    "r00tless",     "PoloTron",     "2600",        "the plague",    "vortix",       "Manguish",
    "Sythetic",     "Sequential",   "Badshah",     "ratel",         "ZimmerFramed", "bobsters",
    "kerosene",     "quarzwind",    "foiler",      "Daisuke",       "anthraces",    "criminal",
    "brokkel27",    "Ice",          "Solxify",     "jimX",          "Infection",    "Ronin",
    "NightMonkey",  "outlawtorn",   "AcdSpit00",   "SilverSurfur",  "h@cker",       "Cooling",
    "glimmerx",     "qv7304",       "ion2k",       "speedy3d",      "nexakalion",   "pvp",
    "zeltarr",      "drossmoor",    "Tormented",   "smack13",       "Radost",       "axion",
    "webshogun",    "NSX",          "plexaron",    "dolle_quint",   "angler ed",    "fishdude",
    "kernpilz",     "redhat",       "geeko",       "root",          "w00t!",        "mIcr0$0ft",
    "override",     "j0k3r",        "pr0t0typ3",   "diffus3d",      "br4k3",
};

// A refresh draws upTo(MostChatUsers) users, and a draw of none brings the likeliest crowd.
constexpr int MostChatUsers = 5;
constexpr int UsualChatUsers = 2;

} // namespace

std::string_view ChatHandle(int number)
{
    assert(number >= 1 && number <= ChatHandleCount);
    return ChatHandles[static_cast<std::size_t>(number - 1)];
}

void RefreshChatUsers(GameState& state)
{
    // Blanks every slot first, so a smaller crowd leaves no names from the last refresh in the
    // slots after it.
    for (std::string& user : state.chatUsers)
        user.clear();
    int count = state.worldRandom.upTo(MostChatUsers);
    if (count == 0)
        count = UsualChatUsers;  // so two users is the likeliest crowd
    // Fills slots 1..count in order. Each call draws again, so the same handle can land in two
    // slots.
    for (int slot = 1; slot <= count; ++slot)
        state.chatUsers[slot] = RandomChatHandle(state);
}

std::string RandomChatHandle(GameState& state)
{
    // Copies the view into an owned string, since the chat list stores std::string.
    return std::string(ChatHandle(1 + state.worldRandom.upTo(ChatHandleCount - 1)));
}

void RefreshPublicFiles(GameState& state)
{
    // Every slot is cleared, not only the PublicFileSlots filled below.
    for (std::string& name : state.publicFiles)
        name.clear();
    // Each slot gets its own PickServerFile draw, with no check against the files already shown.
    for (int slot = 1; slot <= PublicFileSlots; ++slot)
        state.publicFiles[slot] = PickServerFile(state);
}

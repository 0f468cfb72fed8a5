// SPDX-License-Identifier: GPL-3.0-or-later
// The one game state of the process: the agent, the clock, the owned tools, the world's servers,
// the robbed servers, the information-server lists, the quick list and the running trace. Screens
// and logic read and write its fields directly; it also carries the context every rule needs (paths
// and the two random streams), which sign-up and load never replace. Rules never call a window: they
// return what happened and the window decides what to show.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Career.h"
#include "core/FolderListing.h"
#include "core/GamePaths.h"
#include "core/KeptFileLines.h"
#include "core/OneBased.h"
#include "core/Random.h"
#include "core/TextLanguage.h"
#include "core/ToolState.h"
#include "core/TraceState.h"

struct ServerRecord {
    std::string ip;
    std::string hostname;
    std::string password;
    std::int32_t money = 0;
    std::string file1;
    std::string file2;
    std::int32_t fileCount = 0;
    std::int32_t traceTime = 0;

    bool operator==(const ServerRecord&) const = default;
};
using CrackedRecord = ServerRecord;

// The fields that the agent file reader returns, in their order; a load copies them into the
// agent as one assignment.
struct AgentRecord {
    std::string codename;
    std::string email;
    std::int32_t owned = 0;
    std::string location;
    std::int32_t cash = 0;
    std::int32_t cpuSpeed = 0;
    // The seed the agent's world is drawn from (core/WorldSeed.h); files written before seeds
    // existed have none, and a load gives the agent a fresh one.
    std::optional<std::uint64_t> worldSeed;
    // The date of the daily contract the agent plays, as YYYYMMDD; 0 for free play.
    std::int32_t contractDate = 0;

    bool operator==(const AgentRecord&) const = default;
};

struct AgentState : AgentRecord {
    std::string pickedFile;  // picked in the file browser; saved as "gfile:" but never restored
    std::string heldFile;    // held by the file ripper, waiting to be sold; saved as "gxfile:"

    // Declared so that two agents compare whole, never through AgentRecord's comparison alone.
    bool operator==(const AgentState&) const = default;
};

struct GameClock {
    std::int32_t day = 0;
    std::int32_t hour = 0;    // 1..12 once a game runs
    std::int32_t minute = 0;  // 0..59
    bool pm = false;
};

// Brings a clock read from a file into its ranges: a day below 1 becomes 1 (days have no upper
// limit), an hour outside 1..12 and a minute outside 0..59 become the nearer end of their range.
// True when anything changed. Run before any arithmetic on a clock that did not come from play.
bool BringClockIntoRange(GameClock& clock);

// The pair of files this game last loaded or saved: whose it is (the codename its files are named
// after), the number of the save that wrote them (both files carry it, so a load can tell whether
// the two belong together), and whether that pair is a good one, worth keeping as the previous save
// when the next save replaces it. A save to another codename's pair judges that pair on disk.
struct SavedPair {
    std::string codename;
    std::uint64_t count = 0;
    bool good = false;
};

// The tools the agent owns, in the order the agent file saves them.
struct OwnedTools {
    bool ipLookup = false;
    bool passCracker = false;
    bool basicLookup = false;
    bool shops = false;
    bool autoProxy = false;
    bool fileRipper = false;
    bool darkMarket = false;
    bool chatServer = false;
    bool hackerServer = false;
    bool newsServer = false;
};

constexpr int ServerSlots = 100;
constexpr int CrackedSlots = 800;
constexpr int PostSlots = 12;
constexpr int PublicFileSlots = 4;
constexpr int SavedQuickListSlots = 30;

using ServerTable = OneBased<ServerRecord, ServerSlots>;
using CrackedTable = OneBased<CrackedRecord, CrackedSlots>;
using PostList = OneBased<std::string, PostSlots>;

struct GameState {
    AgentState agent;
    GameClock clock;
    OwnedTools tools;

    ServerTable servers;
    CrackedTable cracked;
    std::int32_t crackedCount = 0;
    SavedPair savedPair;

    PostList hackerPosts;
    PostList newsPosts;
    PostList chatUsers;
    OneBased<std::string, PublicFileSlots> publicFiles;

    std::vector<std::string> quickList;  // in list order
    OneBased<std::string, SavedQuickListSlots> savedQuickList;

    TraceState trace;                 // the one running trace; a sign-up or load starts with none
    std::string lastCrackedPassword;  // shown under the quick list until the next crack ends

    bool closeAllTools = false;
    std::vector<std::string> shutDownServers;  // servers shut down since the program started

    // What the tools' windows draw and share (core/ToolState.h); a game starts with none of it.
    CrackProgress crack;            // the password crack under way, or the last one
    FileBrowserState fileBrowser;   // the files the file browser offers
    RipperState ripper;             // whether `agent.heldFile` is stored for the dark market

    CareerRecord career;  // the ledger, the day's tally and the job under way (core/Career.h)

    // Context, kept across sign-up and load.
    GamePaths paths;
    TextLanguage language = TextLanguage::English;  // of the world's data: posts, chat, game files
    RandomSource worldRandom;   // the world's draws, restarted from the agent's seed (core/WorldSeed.h)
    RandomSource playerRandom;  // draws timed by the player, which must not move the world's
    // The game files of paths.filesDir() as the last pick listed them. Kept here rather than in
    // a process-wide copy: each game state (and each test's) keeps its own, for its own folder.
    KeptFolderListing gameFiles;
    // The lines of the word list (id/x-09.imz) as the generators last read them, kept here for the
    // same reason.
    KeptFileLines wordList;
};


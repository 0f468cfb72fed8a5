// SPDX-License-Identifier: GPL-3.0-or-later
// corvexis-sim: plays the world without windows, for testing and balancing.
//   corvexis-sim --home DIR --codename NAME [--days N | --minutes N] [--seed S] [--rob]
// Signs up a new agent as the main menu does (state, first save, one hacker post, two news
// posts) on the world of the seed (a fresh one when none is given), runs the game clock the given
// number of game minutes (a day is 1440), saves the agent (and its ledger) into DIR/saved and prints
// one summary line, which ends with the seed. With --rob the agent also robs one target a day, at
// 6:00 PM, through the game's own rules. Exit codes: 0 success, 1 save failed, 2 bad usage.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "core/GameState.h"
#include "core/Text.h"
#include "core/WorldSeed.h"
#include "persist/AgentFile.h"
#include "rules/control/TraceRules.h"
#include "rules/game/GameClock.h"
#include "rules/game/NewAgent.h"
#include "rules/tools/Connection.h"
#include "world/Posts.h"

namespace {

constexpr std::int64_t MinutesPerDay = 1440;
constexpr std::int64_t MaxMinutes = 1'000'000 * MinutesPerDay;

int Usage(const std::string& problem)
{
    if (!problem.empty())
        std::cerr << "corvexis-sim: " << problem << "\n";
    std::cerr << "usage: corvexis-sim --home DIR --codename NAME [--days N | --minutes N] [--seed S] [--rob]\n";
    return 2;
}

// A whole number of decimal digits only, at most `limit`.
std::optional<std::uint64_t> ParseCount(const std::string& text, std::uint64_t limit)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Addresses in a post: runs of four dot-separated numbers ("0.0.0" names no server).
int CountAddresses(const std::string& post)
{
    int count = 0;
    std::size_t pos = 0;
    while (pos < post.size()) {
        if (post[pos] < '0' || post[pos] > '9') {
            ++pos;
            continue;
        }
        int groups = 1;
        while (pos < post.size()) {
            if (post[pos] >= '0' && post[pos] <= '9') {
                ++pos;
            } else if (post[pos] == '.' && pos + 1 < post.size() && post[pos + 1] >= '0' && post[pos + 1] <= '9') {
                ++groups;
                ++pos;
            } else {
                break;
            }
        }
        count += groups == 4 ? 1 : 0;
    }
    return count;
}

// The newest post of a list: news posts enter at slot 1, hacker posts at the top of their block.
const std::string* NewestPost(const PostList& list)
{
    for (const std::string& post : list)
        if (!Trim(post).empty())
            return &post;
    return nullptr;
}

struct Tally {
    int posts = 0;
    int targets = 0;

    void countAll(const PostList& list)
    {
        for (const std::string& post : list) {
            if (Trim(post).empty())
                continue;
            ++posts;
            targets += CountAddresses(post);
        }
    }

    // Counts what a clock step wrote: at most one post of each kind comes per minute.
    void compare(const PostList& before, const PostList& after)
    {
        if (before == after)
            return;
        if (const std::string* post = NewestPost(after)) {
            ++posts;
            targets += CountAddresses(*post);
        }
    }
};

// One job as a player does it: log in to a target with money (the attempt starts the trace), let
// a few trace seconds pass, transfer the money, disconnect with time to spare.
void RobOneTarget(GameState& state)
{
    for (ServerRecord& server : state.servers) {
        if (Trim(server.ip).empty() || server.money <= 0 || Trim(server.password).empty())
            continue;
        ServerRecord target = server;
        if (!TryPassword(state, target, target.password))
            return;
        for (int second = 0; second < 4 && state.trace.traceActive; ++second)
            static_cast<void>(TraceTick(state));
        static_cast<void>(TransferServerMoney(state, target));
        StopTrace(state, ConnectionTraceToken);
        return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::string home;
    std::string codename;
    std::optional<std::uint64_t> days;
    std::optional<std::uint64_t> minutes;
    std::optional<std::uint64_t> seed;
    bool rob = false;

    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            Usage("");
            return 0;
        }
        if (option == "--rob") {
            rob = true;
            continue;
        }
        if (i + 1 >= argc)
            return Usage("missing value after " + option);
        const std::string value = argv[++i];
        if (option == "--home") {
            home = value;
        } else if (option == "--codename") {
            codename = value;
        } else if (option == "--days") {
            if (!(days = ParseCount(value, MaxMinutes / MinutesPerDay)))
                return Usage("--days takes a whole number from 0 to " + std::to_string(MaxMinutes / MinutesPerDay));
        } else if (option == "--minutes") {
            if (!(minutes = ParseCount(value, MaxMinutes)))
                return Usage("--minutes takes a whole number from 0 to " + std::to_string(MaxMinutes));
        } else if (option == "--seed") {
            if (!(seed = ParseWorldSeed(value)))
                return Usage("--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX));
        } else {
            return Usage("unknown option " + option);
        }
    }
    if (home.empty() || codename.empty())
        return Usage("--home and --codename are required");
    if (days && minutes)
        return Usage("give --days or --minutes, not both");

    const std::string location = "unknown";
    const std::string email = "agent@cda.example";
    if (CheckSignUp(codename, location, email))
        return Usage("codename refused: the sign-up box would not take it (empty, too long or an invalid character)");

    GameState state;
    state.paths = GamePaths::resolve(home, ProgramDir());
    std::error_code ec;
    std::filesystem::create_directories(state.paths.savedDir, ec);

    CreateAgentState(state, Trim(codename), Trim(location), Trim(email), WorldChoice{seed.value_or(FreshWorldSeed())});
    // The lists start empty, so every post in them now is one of the first.
    WriteFirstPosts(state);
    Tally tally;
    tally.countAll(state.hackerPosts);
    tally.countAll(state.newsPosts);

    const std::uint64_t steps = minutes ? *minutes : days.value_or(0) * MinutesPerDay;
    for (std::uint64_t step = 0; step < steps; ++step) {
        const PostList news = state.newsPosts;
        const PostList hacker = state.hackerPosts;
        static_cast<void>(AdvanceClock(state));  // the sim tells nobody of the charge
        tally.compare(news, state.newsPosts);
        tally.compare(hacker, state.hackerPosts);
        if (rob && state.clock.pm && state.clock.hour == 6 && state.clock.minute == 0)
            RobOneTarget(state);
    }

    if (const FileResult saved = SaveAgentFile(state); !saved) {
        std::cerr << "corvexis-sim: " << saved.error << "\n";
        return 1;
    }
    std::cout << "day=" << state.clock.day << " time=" << Trim(TimeCaption(state.clock)) << " cash="
              << state.agent.cash << " posts=" << tally.posts << " targets=" << tally.targets
              << " seed=" << state.agent.worldSeed.value_or(0) << "\n";
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The world's seed: one seed gives one world whatever the player does between the game's minutes
// and however often he saves and loads; the seed survives a save, and a file without one gets one
// and keeps it; typed seeds and contract dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>

#include "core/WorldSeed.h"
#include "persist/AgentFile.h"
#include "persist/AgentFields.h"
#include "persist/LineCodec.h"
#include "rules/game/GameClock.h"
#include "rules/game/NewAgent.h"
#include "rules/servers/ChatReply.h"
#include "rules/tools/PasswordCrack.h"
#include "WorldFixture.h"

namespace {

constexpr int MinutesPerDay = 1440;

class WorldSeed : public WorldFixture {
protected:
    WorldSeed()
    {
        writeCodedWords(300);
        writeGameFile("memo.txt", "100\nhello\n");
        writeGameFile("list.txt", "250\nnames\n");
        writeGameFile("plans.txt", "900\nplans\n");
    }

    // A new agent on the seed's world, with its first posts, in a state of its own.
    std::unique_ptr<GameState> signUp(const std::string& codename, std::uint64_t seed,
                                      TextLanguage language = TextLanguage::English) const
    {
        auto game = std::make_unique<GameState>();
        game->paths = home.paths();
        game->language = language;
        CreateAgentState(*game, codename, "Oslo", codename + "@cda.net", WorldChoice{seed, 0});
        WriteFirstPosts(*game);
        return game;
    }

    // The targets and posts: what players who share a seed compare.
    struct World {
        PostList hacker;
        PostList news;
        ServerTable servers;
        bool operator==(const World&) const = default;
    };
    static World WorldOf(const GameState& game) { return {game.hackerPosts, game.newsPosts, game.servers}; }
};

TEST_F(WorldSeed, SameSeedGivesTheSameTargetsAndPostsHoweverThePlayerTimesHisDraws)
{
    // One player lets the clock run; the other cracks and chats between the minutes, a different
    // number of times each minute, and saves and loads his agent twice a day (a save draws the
    // prune window of the mask file).
    std::unique_ptr<GameState> calm = signUp("calm", 424242);
    std::unique_ptr<GameState> busy = signUp("busy", 424242);
    std::unique_ptr<GameState> other = signUp("other", 424243);
    ASSERT_EQ(WorldOf(*calm), WorldOf(*busy));
    EXPECT_NE(WorldOf(*calm), WorldOf(*other));

    for (int day = 1; day <= 4; ++day) {
        for (int minute = 0; minute < MinutesPerDay; ++minute) {
            for (int draw = 0; draw < (minute * 7 + day) % 5; ++draw) {
                static_cast<void>(DrawCrackerToken(busy->playerRandom));
                static_cast<void>(ChatReply("hello there", busy->clock.hour, busy->playerRandom, TextLanguage::English));
            }
            if (minute % 720 == 333) {
                ASSERT_TRUE(SaveAgentFile(*busy));
                auto loaded = std::make_unique<GameState>();
                loaded->paths = home.paths();
                ASSERT_TRUE(LoadAgentFile(*loaded, home.dir() / "saved/busy.mlk"));
                busy = std::move(loaded);
            }
            static_cast<void>(AdvanceClock(*calm));
            static_cast<void>(AdvanceClock(*busy));
            static_cast<void>(AdvanceClock(*other));
        }
        SCOPED_TRACE(day);
        EXPECT_EQ(WorldOf(*calm), WorldOf(*busy));
        EXPECT_NE(WorldOf(*calm), WorldOf(*other));
        // The world did move on: the newest post of the day names the day.
        EXPECT_TRUE(calm->newsPosts[1].starts_with("Day " + std::to_string(day + 1))) << calm->newsPosts[1];
    }
}

// The addresses a post names, in order: what a player double-clicks.
std::vector<std::string> AddressesIn(const std::string& post)
{
    static const std::regex Address("[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(post.begin(), post.end(), Address); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

TEST_F(WorldSeed, TheLanguageChangesTheWordsOfTheWorldNeverItsTargetsOrDraws)
{
    // A German copy of one game file and one the English set lacks: the files servers carry come
    // from the English listing whatever the language.
    home.write("id/de/files/memo.txt", "100\nhallo\n");
    home.write("id/de/files/extra.txt", "5\nnur deutsch\n");
    std::unique_ptr<GameState> english = signUp("en", 777);
    std::unique_ptr<GameState> german = signUp("de", 777, TextLanguage::German);
    for (int minute = 0; minute <= MinutesPerDay + 130; ++minute) {  // a day and past the 1:01 posts
        if (minute % 240 == 0 || minute == MinutesPerDay + 130) {
            SCOPED_TRACE(minute);
            EXPECT_EQ(english->servers, german->servers);
            EXPECT_EQ(english->chatUsers, german->chatUsers);
            EXPECT_EQ(english->publicFiles, german->publicFiles);
            for (int slot = 1; slot <= 12; ++slot) {
                for (const auto& [en, de] : {std::pair(english->newsPosts[slot], german->newsPosts[slot]),
                                             std::pair(english->hackerPosts[slot], german->hackerPosts[slot])}) {
                    EXPECT_EQ(en.empty(), de.empty());
                    EXPECT_EQ(AddressesIn(en), AddressesIn(de)) << en << "\n" << de;
                    if (!en.empty()) {
                        EXPECT_TRUE(en.starts_with("Day ")) << en;
                        EXPECT_TRUE(de.starts_with("Tag ")) << de;
                        EXPECT_NE(en.substr(3), de.substr(3));  // the words differ after the stamp's first word
                    }
                }
            }
        }
        static_cast<void>(AdvanceClock(*english));
        static_cast<void>(AdvanceClock(*german));
    }
    EXPECT_EQ(english->worldRandom.fraction(), german->worldRandom.fraction());

    // The German posts, umlauts and all, come back from the saved agent as they were written.
    const auto hasUmlaut = [](const std::string& post) { return post.find_first_of("\xC3") != std::string::npos; };
    ASSERT_TRUE(std::any_of(german->newsPosts.begin(), german->newsPosts.end(), hasUmlaut)
                || std::any_of(german->hackerPosts.begin(), german->hackerPosts.end(), hasUmlaut));
    ASSERT_TRUE(SaveAgentFile(*german));
    GameState loaded;
    loaded.paths = home.paths();
    ASSERT_TRUE(LoadAgentFile(loaded, home.dir() / "saved/de.mlk"));
    EXPECT_EQ(loaded.newsPosts, german->newsPosts);
    EXPECT_EQ(loaded.hackerPosts, german->hackerPosts);
}

TEST_F(WorldSeed, TheSeedIsSavedAndAFileWithoutOneGetsOneAtLoadAndKeepsIt)
{
    const auto load = [this](GameState& into, const char* file) {
        into.paths = home.paths();
        return LoadAgentFile(into, home.dir() / "saved" / file);
    };
    std::unique_ptr<GameState> game = signUp("ace", UINT64_MAX);
    ASSERT_TRUE(SaveAgentFile(*game));
    GameState loaded;
    ASSERT_TRUE(load(loaded, "ace.mlk").report.clean());
    EXPECT_EQ(loaded.agent.worldSeed, UINT64_MAX);

    // A file as games before seeds wrote it: the same lines without the seed, no save number and
    // no checksum.
    std::vector<std::string> lines = BuildAgentLines(*game);
    std::erase_if(lines, [](const std::string& line) { return line.starts_with(AgentKey::WorldSeed); });
    home.write("saved/old.mlk", EncodeLines(lines));
    GameState old;
    const AgentLoad first = load(old, "old.mlk");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first.report.clean());
    ASSERT_TRUE(old.agent.worldSeed.has_value());
    const std::uint64_t given = *old.agent.worldSeed;
    old.agent.codename = "old";
    ASSERT_TRUE(SaveAgentFile(old));
    GameState again;
    ASSERT_TRUE(load(again, "old.mlk"));
    EXPECT_EQ(again.agent.worldSeed, given);

    // A seed line that holds no seed is reported, and the agent is given a seed all the same.
    lines.push_back(std::string(AgentKey::WorldSeed) + "12x");
    home.write("saved/bad.mlk", EncodeLines(lines));
    GameState bad;
    const AgentLoad badLoad = load(bad, "bad.mlk");
    ASSERT_TRUE(badLoad);
    EXPECT_FALSE(badLoad.report.clean());
    EXPECT_TRUE(bad.agent.worldSeed.has_value());
}

TEST(WorldSeedText, OnlyWholeNumbersThatFitAreSeeds)
{
    const struct {
        const char* text;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {"0", 0},
        {"  42 ", 42},
        {"007", 7},
        {"18446744073709551615", UINT64_MAX},
        {"00000000000000000001", 1},
        {"18446744073709551616", std::nullopt},   // one past the largest
        {"000000000000000000001", std::nullopt},  // 21 digits
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"\xd9\xa3", std::nullopt},  // an Arabic-Indic three
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWorldSeed(c.text), c.seed) << '"' << c.text << '"';
}

TEST(WorldSeedText, ADaysContractIsOneSeedFromItsFirstSecondToItsLastInUtc)
{
    constexpr std::int64_t Midnight = 1'797'120'000;  // 2026-12-13 00:00:00 UTC
    EXPECT_EQ(ContractDateOf(Midnight), 20261213);
    EXPECT_EQ(ContractDateOf(Midnight + 86'399), 20261213);
    EXPECT_EQ(ContractDateOf(Midnight - 1), 20261212);
    EXPECT_EQ(ContractDateOf(Midnight + 86'400), 20261214);
    EXPECT_EQ(ContractSeed(20261213), 20261213u);
    EXPECT_EQ(ContractDateText(20260105), "2026-01-05");
    const std::int32_t today = TodaysContractDate();
    EXPECT_EQ(ContractSeed(today), ContractSeed(TodaysContractDate()));
    EXPECT_GT(today, 20000101);
}

} // namespace

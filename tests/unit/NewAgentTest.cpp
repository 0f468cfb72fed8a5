// SPDX-License-Identifier: GPL-3.0-or-later
// Sign-up of a new agent: the four checks and their messages, the new agent's state field by
// field with its first save, and the welcome post.
#include <gtest/gtest.h>

#include "core/Text.h"
#include "persist/AgentFields.h"
#include "persist/AgentFile.h"
#include "persist/AtomicFile.h"
#include "persist/LineCodec.h"
#include "rules/game/NewAgent.h"
#include "TempHome.h"
#include "WorldFixture.h"

TEST(SignUpChecks, FirstFailingCheckGivesItsProblem)
{
    using Refused = std::optional<SignUpProblem>;
    struct Case {
        std::string codename, location, email;
        Refused problem;  // empty: accepted
    };
    std::vector<Case> cases{
        {"ace", "Berlin", "ace@cda.example", {}},
        {" ace", "Berlin", "ace@cda.example", {}},  // trimmed later, not refused
        {"ace", "", "", Refused(SignUpProblem::LocationEmpty)},
        {"", "", "ace@cda.example", Refused(SignUpProblem::LocationEmpty)},
        {"ace", "   ", "ace@cda.example", Refused(SignUpProblem::LocationEmpty)},
        {"   ", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameEmpty)},
        {"", "Berlin", "", Refused(SignUpProblem::CodenameEmpty)},
        {"ace", "Berlin", "  ", Refused(SignUpProblem::EmailEmpty)},
        {"a:ce", "Berlin", "", Refused(SignUpProblem::EmailEmpty)},
        {"a:ce", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)},
        {"say \"hi\"", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)},
        {"../ace", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)},
        // "." and ".." name no file of their own: the agent could never be saved.
        {"..", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)},
        {" . ", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)},
        {"new agent", "unknown", "abcdefghijklmnopqrstuvwxyz", {}},
        // Control characters would end up in file names and listings.
        {"a\tce", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)},
        {"ace\r", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)},
        {"\x1b[31mace", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)},
        {"ace\x7f", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)},
        // The longest name that every file of a save can carry; blanks around it are not stored.
        {" " + std::string(243, 'a') + " ", "Berlin", "ace@cda.example", {}},
        {std::string(244, 'a'), "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameTooLong)},
    };
    // The limit is in bytes: 122 two-byte letters are 244 bytes.
    std::string accents;
    for (int i = 0; i < 122; ++i)
        accents += "\xc3\xa9";
    cases.push_back({accents, "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameTooLong)});
    // Every control character, in each of the three fields: a paste can bring any of them, and
    // each would reach a line of the agent file (0x03 and 0x06 used to become line breaks there).
    std::vector<std::string> controls;
    for (int byte = 0; byte < 32; ++byte)
        controls.emplace_back(1, static_cast<char>(byte));
    controls.emplace_back("\x7f");
    controls.emplace_back("\xc2\x85");  // U+0085, a C1 next line
    for (const std::string& control : controls) {
        cases.push_back({"a" + control + "ce", "Berlin", "ace@cda.example", Refused(SignUpProblem::CodenameInvalidCharacter)});
        cases.push_back({"ace", "Ber" + control + "lin", "ace@cda.example", Refused(SignUpProblem::LocationInvalidCharacter)});
        cases.push_back({"ace", "Berlin", "me@y.z" + control + "agent:bob", Refused(SignUpProblem::EmailInvalidCharacter)});
    }
    cases.push_back({"ace", "Z\xc3\xbcrich", "j\xc3\xbcrgen@cda.example", {}});  // letters past ASCII are no controls
    for (const Case& test : cases) {
        SCOPED_TRACE(test.codename + "|" + test.location + "|" + test.email);
        const std::optional<SignUpRejection> rejection = CheckSignUp(test.codename, test.location, test.email);
        if (!test.problem) {
            EXPECT_FALSE(rejection);
            continue;
        }
        ASSERT_TRUE(rejection);
        EXPECT_EQ(rejection->problem, *test.problem);
    }
}

TEST(SignUpChecks, ACodenameIsTakenWhateverItsLetterCase)
{
    TempHome home;
    home.write("saved/Ace.mlk", "an agent");
    home.write("saved/bob.msk", "a mask file alone is no agent");
    const struct {
        const char* codename;
        const char* taken;  // as the file spells it; empty: free
    } cases[] = {{"Ace", "Ace"}, {"ace", "Ace"}, {" ACE ", "Ace"}, {"aces", ""}, {"bob", ""}, {"ac", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codename);
        const std::optional<SignUpRejection> rejection = CheckCodenameFree(home.dir() / "saved", c.codename);
        if (*c.taken == '\0') {
            EXPECT_FALSE(rejection);
            continue;
        }
        ASSERT_TRUE(rejection);
        EXPECT_EQ(*rejection, (SignUpRejection{SignUpProblem::CodenameTaken, c.taken}));
    }
}

class NewAgentTest : public WorldFixture {};

TEST_F(NewAgentTest, TheLongestAcceptedCodenameSavesEveryFile)
{
    const std::string codename(243, 'a');
    ASSERT_FALSE(CheckSignUp(codename, "Berlin", "ace@cda.example"));
    CreateAgentState(state, codename, "Berlin", "ace@cda.example");
    // The second save keeps the first as the previous save, through temporary files of its own.
    ASSERT_TRUE(SaveAgentFile(state));
    ASSERT_TRUE(SaveAgentFile(state));
    for (const char* suffix : {".mlk", ".msk", ".previous/2.mlk", ".previous/2.msk"})
        EXPECT_TRUE(std::filesystem::exists(home.dir() / "saved" / (codename + suffix))) << suffix;
}

TEST_F(NewAgentTest, NewAgentStateFieldByFieldAndTheFirstSave)
{
    writeGameFile("memo.txt", "100\nhello\n");
    // Leftovers of an earlier game that sign-up must replace, the files it held among them.
    static_cast<AgentRecord&>(state.agent) = AgentRecord{"old", "old@x", 7, "there", 99, 500, 5, 20200101};
    state.agent.pickedFile = "picked.txt";
    state.agent.heldFile = "held.txt";
    state.clock = GameClock{9, 5, 33, false};
    state.tools.ipLookup = state.tools.autoProxy = state.tools.chatServer = true;
    state.tools.darkMarket = state.tools.fileRipper = true;
    state.tools.passCracker = state.tools.newsServer = false;
    state.newsPosts[1] = "old news";
    state.hackerPosts[12] = "old hack";
    state.chatUsers[7] = "old user";
    state.servers[1].ip = "1.2.3.4";
    state.servers[50].ip = "5.6.7.8";
    state.crackedCount = 12;
    state.quickList = {"1.2.3.4 *"};

    CreateAgentState(state, "ace", "Berlin", "ace@cda.example", WorldChoice{77, 0});

    const AgentState& agent = state.agent;
    EXPECT_EQ(agent.worldSeed, 77u);
    EXPECT_EQ(agent.contractDate, 0);
    EXPECT_EQ(agent.codename, "ace");
    EXPECT_EQ(agent.location, "Berlin");
    EXPECT_EQ(agent.email, "ace@cda.example");
    EXPECT_EQ(agent.cash, 2000);
    EXPECT_EQ(agent.cpuSpeed, 100);
    EXPECT_EQ(agent.owned, 0);
    EXPECT_EQ(agent.pickedFile, "");
    EXPECT_EQ(agent.heldFile, "");
    EXPECT_EQ(state.crackedCount, 0);
    EXPECT_EQ(ToolDigits(state.tools, state.clock.pm), "01110000111");
    EXPECT_EQ(state.clock.day, 1);
    EXPECT_EQ(state.clock.hour, 12);
    EXPECT_EQ(state.clock.minute, 0);
    EXPECT_TRUE(state.clock.pm);
    EXPECT_TRUE(state.quickList.empty());
    EXPECT_EQ(state.newsPosts, PostList{});
    EXPECT_EQ(state.hackerPosts, PostList{});
    for (const ServerRecord& server : state.servers)
        EXPECT_EQ(server.ip, "");
    EXPECT_FALSE(state.chatUsers[1].empty());
    for (int slot = 6; slot <= PostSlots; ++slot)
        EXPECT_EQ(state.chatUsers[slot], "");
    for (const std::string& name : state.publicFiles)
        EXPECT_EQ(name, "memo.txt");

    // The first save: 12 single lines and the seed (free play has no contract line), 24 post lines,
    // the save number and the checksum, no server yet.
    const FileText saved = ReadWholeFile(home.dir() / "saved/ace.mlk");
    ASSERT_TRUE(saved.opened);
    const std::vector<std::string> lines = SplitLines(saved.bytes);
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(DecodeLine(lines[0]), "agent:ace");
    EXPECT_EQ(DecodeLine(lines[4]), "score:2000");
    EXPECT_EQ(DecodeLine(lines[12]), "seed:77");
    EXPECT_TRUE(std::filesystem::exists(home.dir() / "saved/ace.msk"));
}

TEST_F(NewAgentTest, CodenameWithALeadingBlankIsStoredTrimmed)
{
    CreateAgentState(state, Trim(" ace "), "x", "y");
    EXPECT_EQ(state.agent.codename, "ace");
    EXPECT_TRUE(std::filesystem::exists(home.dir() / "saved/ace.mlk"));
}

TEST_F(NewAgentTest, WelcomeTextIsEveryLineTrimmedWithALineBreak)
{
    EXPECT_EQ(ReadWelcomeText(state.paths, TextLanguage::English), "");  // missing file
    home.write("id/x-10.imz", "  Welcome, agent.  \r\n\r\nRead this once.\nbye");
    EXPECT_EQ(ReadWelcomeText(state.paths, TextLanguage::English), "Welcome, agent.\r\n\r\nRead this once.\r\nbye\r\n");
}

TEST_F(NewAgentTest, LoadingTheAgentRenewsChatUsersAndPublicFiles)
{
    writeGameFile("memo.txt", "100\nhello\n");
    CreateAgentState(state, "ace", "Berlin", "ace@cda.example");
    state.chatUsers = {};
    state.publicFiles = {};
    ASSERT_TRUE(LoadAgentFile(state, home.dir() / "saved/ace.mlk"));
    EXPECT_FALSE(state.chatUsers[1].empty());
    for (const std::string& name : state.publicFiles)
        EXPECT_EQ(name, "memo.txt");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/game/NewAgent.h"

#include <fstream>

#include "core/CommonRules.h"
#include "core/Text.h"
#include "core/WorldSeed.h"
#include "persist/AgentFile.h"
#include "persist/AgentPaths.h"
#include "world/Posts.h"
#include "world/ServerListRefresh.h"
#include "world/ServerLists.h"
#include "world/ServerTable.h"

namespace {

constexpr const char* WelcomeTextFile = "x-10.imz";

// What a new agent starts with: cash and CPU speed, and the clock at noon of day 1.
constexpr std::int32_t StartingCash = 2000;
constexpr std::int32_t StartingCpuSpeed = 100;
constexpr GameClock StartingClock{1, 12, 0, true};

SignUpRejection Rejection(SignUpProblem problem)
{
    return {problem, {}};
}

} // namespace

std::optional<SignUpRejection> CheckSignUp(const std::string& codename, const std::string& location,
                                           const std::string& email)
{
    if (Trim(location).empty())
        return Rejection(SignUpProblem::LocationEmpty);
    if (Trim(codename).empty())
        return Rejection(SignUpProblem::CodenameEmpty);
    if (Trim(email).empty())
        return Rejection(SignUpProblem::EmailEmpty);
    // The codename names the agent's files: besides the forbidden characters, "." and ".." (and a
    // NUL) would name no file of its own, a control character would end up in file names and
    // listings, and a name too long for the temporary file of a save could never be saved.
    if (IsInvalidCodename(codename))
        return Rejection(SignUpProblem::CodenameInvalidCharacter);
    switch (CheckCodenameForFiles(Trim(codename))) {
    case CodenameFault::None:
        break;
    case CodenameFault::TooLong:
        return Rejection(SignUpProblem::CodenameTooLong);
    case CodenameFault::ControlCharacter:
    case CodenameFault::Unusable:
        return Rejection(SignUpProblem::CodenameInvalidCharacter);
    }
    if (HoldsControlCharacter(codename))
        return Rejection(SignUpProblem::CodenameInvalidCharacter);
    if (HoldsControlCharacter(location))
        return Rejection(SignUpProblem::LocationInvalidCharacter);
    if (HoldsControlCharacter(email))
        return Rejection(SignUpProblem::EmailInvalidCharacter);
    return std::nullopt;
}

bool HoldsControlCharacter(std::string_view text)
{
    constexpr unsigned char Delete = 0x7F;
    // C1 controls are U+0080..U+009F: in UTF-8, 0xC2 followed by 0x80..0x9F.
    constexpr unsigned char C1Lead = 0xC2;
    constexpr unsigned char C1First = 0x80;
    constexpr unsigned char C1Last = 0x9F;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < ' ' || byte == Delete)
            return true;
        if (byte == C1Lead && at + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + 1]);
            if (next >= C1First && next <= C1Last)
                return true;
        }
    }
    return false;
}

std::optional<SignUpRejection> CheckSeedText(const std::string& text)
{
    const std::string_view seed = TrimView(text);
    if (seed.empty() || ParseWorldSeed(seed))
        return std::nullopt;
    if (seed.find_first_not_of("0123456789") != std::string_view::npos)
        return Rejection(SignUpProblem::SeedNotDigits);
    return Rejection(SignUpProblem::SeedTooLarge);
}

std::uint64_t ChosenSeed(const std::string& text)
{
    return ParseWorldSeed(text).value_or(FreshWorldSeed());
}

std::optional<SignUpRejection> CheckCodenameFree(const std::filesystem::path& savedDir, const std::string& codename)
{
    const std::string wanted = ToLowerAscii(Trim(codename) + std::string(AgentFileExtension));
    std::error_code ec;
    for (std::filesystem::directory_iterator it(savedDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (ToLowerAscii(name) != wanted)
            continue;
        const std::string taken = name.substr(0, name.size() - AgentFileExtension.size());
        return SignUpRejection{SignUpProblem::CodenameTaken, taken};
    }
    return std::nullopt;
}

void CreateAgentState(GameState& state, const std::string& codename, const std::string& location,
                      const std::string& email, const WorldChoice& world)
{
    AgentState& agent = state.agent;
    agent.codename = Trim(codename);
    agent.location = Trim(location);
    agent.email = Trim(email);
    agent.cash = StartingCash;
    agent.cpuSpeed = StartingCpuSpeed;
    agent.owned = 0;
    agent.worldSeed = world.seed;
    agent.contractDate = world.contractDate;
    // A new agent holds no file: one picked or held by an agent played earlier in this run would
    // otherwise reach the new agent's first save and could be stored and sold by him.
    agent.pickedFile.clear();
    agent.heldFile.clear();

    ClearServerLists(state);
    ClearServerTable(state.servers);
    state.crackedCount = 0;
    state.savedPair = {};  // no pair of this agent's own is on disk yet to keep as the previous save
    state.career = StartCareer(true);  // the ledger begins with the first day

    OwnedTools& tools = state.tools;
    tools.ipLookup = false;
    tools.autoProxy = false;
    tools.chatServer = false;
    tools.darkMarket = false;
    tools.fileRipper = false;
    tools.hackerServer = true;
    tools.newsServer = true;
    tools.passCracker = true;
    tools.basicLookup = true;
    tools.shops = true;

    state.clock = StartingClock;
    state.quickList.clear();

    StartWorldDraws(state, WorldMoment::SignUp);
    RefreshChatUsers(state);
    RefreshPublicFiles(state);

    // A failed first save is not reported: the control center saves again within a minute.
    SaveAgentFile(state);
}

void WriteFirstPosts(GameState& state)
{
    StartWorldDraws(state, WorldMoment::FirstPosts);
    MakeHackerPost(state);
    MakeNewsPost(state);
    MakeNewsPost(state);
}

std::string ReadWelcomeText(const GamePaths& paths, TextLanguage language)
{
    std::ifstream in(paths.assetFileIn(language, WelcomeTextFile), std::ios::binary);
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text += Trim(line);
        text += "\r\n";
    }
    return text;
}

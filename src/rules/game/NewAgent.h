// SPDX-License-Identifier: GPL-3.0-or-later
// Sign-up of a new agent: the four checks of the new-agent box with their messages, the new
// agent's game state with its first save, and the welcome post's text.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameState.h"

// Why a sign-up is refused; the menu words each one.
enum class SignUpProblem {
    LocationEmpty,
    CodenameEmpty,
    EmailEmpty,
    CodenameInvalidCharacter,
    CodenameTooLong,           // longer than MaxCodenameBytes
    LocationInvalidCharacter,
    EmailInvalidCharacter,
    SeedNotDigits,
    SeedTooLarge,              // beyond the largest 64-bit number
    CodenameTaken,
};

struct SignUpRejection {
    SignUpProblem problem = SignUpProblem::CodenameEmpty;
    std::string takenCodename;  // CodenameTaken: the agent whose file holds the codename, as it spells it

    bool operator==(const SignUpRejection&) const = default;
};

// The first failing check, in order: location, codename, e-mail (each trimmed, empty), then the
// untrimmed codename holding a forbidden character, then the trimmed codename holding a control
// character or being too long to name its files, then a control character in the location or the
// e-mail. Control characters (C0, DEL and C1, as a paste can bring them) have no place in any of
// the three: each is written into a line of the agent file. Empty when all pass.
std::optional<SignUpRejection> CheckSignUp(const std::string& codename, const std::string& location,
                                           const std::string& email);

// The seed field of the sign-up box: blank asks for a fresh seed; anything else must be a seed as
// ParseWorldSeed reads it. The rejection says what the field takes: digits only, or a smaller
// number.
std::optional<SignUpRejection> CheckSeedText(const std::string& text);
// The seed the field asks for: the typed one, or a fresh one when the field is blank.
std::uint64_t ChosenSeed(const std::string& text);

// Refuses a codename whose agent file already exists in `savedDir`, with letter case ignored as the
// file names of the game's first home ignored it ("ACE" is taken when "ace.mlk" exists), naming Load
// Agent and the agent as the file spells it; empty when the codename is free.
std::optional<SignUpRejection> CheckCodenameFree(const std::filesystem::path& savedDir, const std::string& codename);

// True when the text holds a control character: a byte below 32, DEL, or a UTF-8 C1 control.
bool HoldsControlCharacter(std::string_view text);

// The world a new agent plays: its seed, and the date of the daily contract it plays (0: free play).
struct WorldChoice {
    std::uint64_t seed = 0;
    std::int32_t contractDate = 0;
};

// Fills the state of a new agent from the trimmed texts (holding no file) and the world chosen,
// draws its chat users and public files from that world, and writes the first agent file.
void CreateAgentState(GameState& state, const std::string& codename, const std::string& location,
                      const std::string& email, const WorldChoice& world = {});

// The hacker post and the two news posts a game opens with, which put the first targets into the
// world. The game and corvexis-sim both write them here, so one seed gives both the same world.
void WriteFirstPosts(GameState& state);

// Every line of id/x-10.imz (in German id/de/x-10.imz, where it is), trimmed, each followed by a
// line break; empty when unreadable.
std::string ReadWelcomeText(const GamePaths& paths, TextLanguage language);

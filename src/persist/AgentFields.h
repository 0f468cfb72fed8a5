// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the agent file, key by key. The single-valued lines at its head form one table of
// member pointers into AgentFileHead; the agent file's writer and reader both go through it, so no
// value can be written under one key and read under another, and the best-agents table reads the
// same keys. The repeated lines (quick list, posts) and the server records have keys of their own
// here and in RecordFields.h. Knows nothing of files or the line codec.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/GameState.h"

// The keys as the file spells them, colon included.
namespace AgentKey {
inline constexpr std::string_view Codename = "agent:";
inline constexpr std::string_view Email = "email:";
inline constexpr std::string_view Owned = "owned:";
inline constexpr std::string_view Location = "location:";
inline constexpr std::string_view Cash = "score:";
inline constexpr std::string_view CpuSpeed = "cpuspeed:";
inline constexpr std::string_view PickedFile = "gfile:";
inline constexpr std::string_view HeldFile = "gxfile:";
inline constexpr std::string_view Day = "timeday:";
inline constexpr std::string_view Hour = "timehour:";
inline constexpr std::string_view Minute = "timeminute:";
inline constexpr std::string_view Tools = "tools:";
// Lines older files lack: the world's seed, and the date of a daily contract (free play has none).
inline constexpr std::string_view WorldSeed = "seed:";
inline constexpr std::string_view ContractDate = "contract:";
// One line per quick-list entry, and one per slot of each post list.
inline constexpr std::string_view QuickListEntry = "datalist:";
inline constexpr std::string_view HackerPost = "hackerserver:";
inline constexpr std::string_view NewsPost = "newsserver:";
} // namespace AgentKey

// The values of the head lines side by side: the agent with its picked and held file, the clock
// and the owned tools. Built from the bases, one member pointer names any of them.
struct AgentFileHead : AgentState, GameClock {
    OwnedTools tools;
};

AgentFileHead HeadOf(const GameState& state);

// One head line. A text, a number or a seed value has its member pointer set; the tools line has
// none: its value is the eleven tool digits (ToolDigits). A field marked `onlyWhenSet` is written
// only when it holds a value (a seed) or a number other than 0.
struct HeadField {
    std::string_view key;
    std::string AgentFileHead::*text = nullptr;
    std::int32_t AgentFileHead::*number = nullptr;
    std::optional<std::uint64_t> AgentFileHead::*seed = nullptr;
    bool onlyWhenSet = false;

    // The key without its colon, as a load report names the field.
    std::string_view name() const { return key.substr(0, key.size() - 1); }
};

// The head lines in the order they are written.
std::span<const HeadField> HeadFields();

// The plain line of one head field: its key and the value, numbers in decimal. Empty when the
// field is written only when set and is not.
std::optional<std::string> HeadLine(const HeadField& field, const AgentFileHead& head);

// Sets the field from the text after its key. Texts are taken as they are; a number is the leading
// number of the text (LeadingNumber): false, leaving the field as it was, when it does not fit 32
// bits. A seed is the whole text as a seed is typed (ParseWorldSeed): false, leaving it as it was,
// when it is not one. The tool digits always read.
bool ReadHeadValue(const HeadField& field, AgentFileHead& head, std::string_view value);

// The tools as eleven digits "0"/"1" in the file's order: the ten tools as OwnedTools lists them,
// then the clock's pm.
std::string ToolDigits(const OwnedTools& tools, bool pm);
// The reverse, on the trimmed text: a digit is on only when it is "1"; missing digits are off.
void ReadToolDigits(std::string_view digits, OwnedTools& tools, bool& pm);

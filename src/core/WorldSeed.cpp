// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WorldSeed.h"

#include <chrono>
#include <random>

#include "core/Text.h"

namespace {

// A strong 64-bit mix (splitmix64's finaliser): seeds that differ in one bit start streams that
// share nothing.
std::uint64_t Mix(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// The clock as a count of game minutes: one value per minute of play.
std::uint64_t MinuteOfGame(const GameClock& clock)
{
    constexpr std::uint64_t MinutesPerHalfDay = 720;
    const auto day = static_cast<std::uint64_t>(static_cast<std::uint32_t>(clock.day));
    const auto hour = static_cast<std::uint64_t>(static_cast<std::uint32_t>(clock.hour % 12));
    const auto minute = static_cast<std::uint64_t>(static_cast<std::uint32_t>(clock.minute));
    return day * 2 * MinutesPerHalfDay + (clock.pm ? MinutesPerHalfDay : 0) + hour * 60 + minute;
}

} // namespace

void StartWorldDraws(GameState& state, WorldMoment moment)
{
    const std::uint64_t seed = state.agent.worldSeed.value_or(0);
    // The sign-up and the first posts happen once per agent, whatever the clock shows by then (the
    // control center has stepped it once or twice before the first posts); the others happen at a
    // minute of the game.
    const bool once = moment == WorldMoment::SignUp || moment == WorldMoment::FirstPosts;
    const std::uint64_t when = Mix(static_cast<std::uint64_t>(moment) << 48 ^ (once ? 0 : MinuteOfGame(state.clock)));
    state.worldRandom.seed(Mix(seed ^ when));
}

std::optional<std::uint64_t> ParseWorldSeed(std::string_view text)
{
    const std::string_view digits = TrimView(text);
    if (digits.empty() || digits.size() > MostSeedDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::uint64_t FreshWorldSeed()
{
    constexpr std::uint64_t NineDigits = 1'000'000'000;
    std::random_device device;
    const std::uint64_t drawn = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return drawn % NineDigits;
}

std::int32_t ContractDateOf(std::int64_t secondsSinceEpoch)
{
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds{seconds{secondsSinceEpoch}})};
    const int year = static_cast<int>(date.year());
    if (year < 1970 || year > 9999)
        return 0;
    return year * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100
        + static_cast<int>(static_cast<unsigned>(date.day()));
}

std::int32_t TodaysContractDate()
{
    using namespace std::chrono;
    return ContractDateOf(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

std::uint64_t ContractSeed(std::int32_t contractDate)
{
    return static_cast<std::uint64_t>(contractDate < 0 ? 0 : contractDate);
}

std::string ContractDateText(std::int32_t contractDate)
{
    std::string text = std::to_string(contractDate / 10000);
    for (const int part : {contractDate / 100 % 100, contractDate % 100}) {
        text += part < 10 ? "-0" : "-";
        text += std::to_string(part);
    }
    return text;
}

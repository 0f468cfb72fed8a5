// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/game/GameClock.h"

#include <array>
#include <limits>

#include "core/Text.h"
#include "rules/game/CareerLog.h"
#include "core/WorldSeed.h"
#include "world/Posts.h"
#include "world/ServerListRefresh.h"

namespace {

constexpr int MinutesPerHour = 60;
constexpr int HoursOnTheDial = 12;
// At 11:59 the half of the day turns: AM to PM, and PM to the next day's AM.
constexpr int LastHourOfHalfDay = 11;
constexpr int LastMinute = MinutesPerHour - 1;
// The chat users and the public files are renewed on the hour at these hours.
constexpr int FirstRenewalHour = 3;
constexpr int SecondRenewalHour = 9;

using Hours = std::array<int, 6>;  // unused places hold 0, which is never an hour

// Posts are written at PostMinute of these hours.
constexpr int PostMinute = 1;
constexpr Hours PmNewsHours{1, 4, 6, 9, 11};
constexpr Hours PmHackerHours{2, 4, 5, 8, 10, 11};
constexpr Hours AmNewsHours{1, 3, 4, 8, 11};
constexpr Hours AmHackerHours{2, 3, 5, 8, 11};

bool IsIn(const Hours& hours, int hour)
{
    for (int listed : hours)
        if (listed == hour)
            return true;
    return false;
}

void WriteScheduledPosts(GameState& state)
{
    const GameClock& clock = state.clock;
    if (clock.minute != PostMinute)
        return;
    // Where both kinds fall on one hour, the afternoon writes news first and the morning hacker.
    if (clock.pm) {
        if (IsIn(PmNewsHours, clock.hour))
            MakeNewsPost(state);
        if (IsIn(PmHackerHours, clock.hour))
            MakeHackerPost(state);
    } else {
        if (IsIn(AmHackerHours, clock.hour))
            MakeHackerPost(state);
        if (IsIn(AmNewsHours, clock.hour))
            MakeNewsPost(state);
    }
}

// One clock step may make several targets and pick several game files: the word list's file and
// the game files' folder are each checked for changes once in the step, not at every look.
class OneCheckPerStep {
public:
    explicit OneCheckPerStep(GameState& state) : m_state(state)
    {
        m_state.wordList.holdCheck();
        m_state.gameFiles.holdCheck();
    }
    ~OneCheckPerStep()
    {
        m_state.wordList.releaseCheck();
        m_state.gameFiles.releaseCheck();
    }
    OneCheckPerStep(const OneCheckPerStep&) = delete;
    OneCheckPerStep& operator=(const OneCheckPerStep&) = delete;

private:
    GameState& m_state;
};

} // namespace

ClockStep AdvanceClock(GameState& state)
{
    const OneCheckPerStep checks(state);
    ClockStep step = ClockStep::Ticked;
    GameClock& clock = state.clock;
    // Loading already does this; a clock set any other way gets the same treatment, so no value
    // from a damaged file ever reaches the additions below.
    BringClockIntoRange(clock);
    if (clock.hour == LastHourOfHalfDay && clock.minute == LastMinute) {
        if (clock.pm) {
            // A day counter at its limit (only a damaged agent file gets there) stays put.
            if (clock.day < std::numeric_limits<std::int32_t>::max())
                ++clock.day;
            clock.pm = false;
            ChargeDailyPayment(state);
            step = ClockStep::DailyCharge;
        } else {
            clock.pm = true;
        }
    }

    ++clock.minute;
    if (clock.minute == MinutesPerHour) {
        clock.minute = 0;
        ++clock.hour;
    }

    // Whatever this minute brings is drawn from the world's stream for this minute of the game.
    StartWorldDraws(state, WorldMoment::ClockMinute);
    if ((clock.hour == FirstRenewalHour || clock.hour == SecondRenewalHour) && clock.minute == 0) {
        RefreshChatUsers(state);
        RefreshPublicFiles(state);
    }

    WriteScheduledPosts(state);

    if (clock.hour > HoursOnTheDial)
        clock.hour = 1;
    return step;
}

void ChargeDailyPayment(GameState& state)
{
    // Cash may go negative; only a sum beyond the 32-bit range is skipped.
    std::int32_t charged = 0;
    if (const std::optional<std::int32_t> cash = AddMoney(state.agent.cash, -DailyPayment)) {
        state.agent.cash = *cash;
        charged = DailyPayment;
    }
    CloseLedgerDay(state, charged);
}

std::string TimeCaption(const GameClock& clock)
{
    std::string caption = " ";
    caption += std::to_string(clock.hour);
    caption += clock.minute < 10 ? ":0" : ":";  // two-digit minutes
    caption += std::to_string(clock.minute);
    caption += clock.pm ? " PM " : " AM ";
    return caption;
}

#include "core/GameState.h"

#include <algorithm>
#include <array>

#include "core/Text.h"

void ClearServerRecord(ServerRecord& record)
{
    record = ServerRecord{};
}

void CopyServerRecord(ServerRecord& destination, const ServerRecord& source)
{
    destination = source;
}

namespace {

constexpr std::size_t ToolDigits = 11;

std::array<bool*, ToolDigits> ToolFlags(OwnedTools& tools, GameClock& clock)
{
    return {&tools.ipLookup, &tools.passCracker, &tools.basicLookup, &tools.shops,
            &tools.autoProxy, &tools.fileRipper, &tools.darkMarket, &tools.chatServer,
            &tools.hackerServer, &tools.newsServer, &clock.pm};
}

} // namespace

std::string BuildToolsLine(const OwnedTools& tools, const GameClock& clock)
{
    OwnedTools toolsCopy = tools;
    GameClock clockCopy = clock;
    std::string line = "tools:";
    for (bool* flag : ToolFlags(toolsCopy, clockCopy))
        line += *flag ? '1' : '0';
    return line;
}

void ParseToolsLine(const std::string& digits, OwnedTools& tools, GameClock& clock)
{
    const std::string trimmed = Trim(digits);
    const auto flags = ToolFlags(tools, clock);
    for (std::size_t i = 0; i < flags.size(); ++i)
        *flags[i] = i < trimmed.size() && trimmed[i] == '1';
}

bool BringClockIntoRange(GameClock& clock)
{
    const GameClock before = clock;
    clock.day = std::max(clock.day, std::int32_t{1});
    clock.hour = std::clamp(clock.hour, std::int32_t{1}, std::int32_t{12});
    clock.minute = std::clamp(clock.minute, std::int32_t{0}, std::int32_t{59});
    return clock.day != before.day || clock.hour != before.hour || clock.minute != before.minute;
}

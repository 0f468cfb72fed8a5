#include "rules/servers/ServerBrowserRules.h"

#include "core/CommonRules.h"
#include "core/Text.h"
#include "rules/servers/Utf8Text.h"
#include "world/ServerLists.h"

namespace {

constexpr std::size_t PostHeadLength = 32;

} // namespace

ServerMode ServerModeFromText(std::string_view text)
{
    if (text == "Hacker")
        return ServerMode::Hacker;
    if (text == "News")
        return ServerMode::News;
    if (text == "Chat")
        return ServerMode::Chat;
    return ServerMode::None;
}

std::optional<ServerListKind> ServerListKindFor(ServerMode mode)
{
    switch (mode) {
    case ServerMode::News: return ServerListKind::News;
    case ServerMode::Hacker: return ServerListKind::Hacker;
    case ServerMode::Chat: return ServerListKind::Chat;
    case ServerMode::None: break;
    }
    return std::nullopt;
}

std::string ServerHeading(ServerMode mode)
{
    switch (mode) {
    case ServerMode::Hacker: return "Hackers Server";
    case ServerMode::News: return "News Server";
    case ServerMode::Chat: return "Chat Server";
    case ServerMode::None: break;
    }
    return {};
}

std::vector<ServerListRow> ServerListRows(const GameState& state, ServerListKind kind)
{
    const PostList* list = &ServerList(state, kind);
    std::vector<ServerListRow> rows;
    for (int slot = 1; slot <= PostSlots; ++slot) {
        const std::string entry = Trim((*list)[slot]);
        if (!entry.empty())
            rows.push_back({slot, FirstTextLine(entry)});
    }
    return rows;
}

std::optional<MessageText> ServerInformation(ServerMode mode, int rowCount)
{
    switch (mode) {
    case ServerMode::Hacker:
        return MessageText{"Hackers Server",
                           "th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...\r\n\r\n"
                           "This server will be updated every few hours."};
    case ServerMode::News:
        return MessageText{"News Server",
                           "News updates will be posted as it breaks... or whenever our staff can get "
                           "around to updating it ;)"};
    case ServerMode::Chat:
        return MessageText{"Chat Server", "There are " + std::to_string(rowCount)
                                              + " users who are available for chatting."};
    case ServerMode::None: break;
    }
    return std::nullopt;
}

std::string PostViewerHead(std::string_view post)
{
    return LeftCharacters(post, PostHeadLength) + "...";
}

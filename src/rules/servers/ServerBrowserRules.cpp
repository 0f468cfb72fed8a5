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

int ServerListKindFor(ServerMode mode)
{
    switch (mode) {
    case ServerMode::News: return NewsList;
    case ServerMode::Hacker: return HackerList;
    case ServerMode::Chat: return ChatList;
    case ServerMode::None: break;
    }
    return 0;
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

std::vector<ServerListRow> ServerListRows(const GameState& state, int kind)
{
    const PostList* list = nullptr;
    switch (kind) {
    case NewsList: list = &state.newsPosts; break;
    case HackerList: list = &state.hackerPosts; break;
    case ChatList: list = &state.chatUsers; break;
    default: return {};
    }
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

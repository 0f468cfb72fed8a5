// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/servers/ServerTexts.h"

#include <QCoreApplication>

// ServerMode::None breaks out of the switch to the empty string below, so the browser has no
// heading for it.
QString ServerHeadingText(ServerMode mode)
{
    switch (mode) {
    case ServerMode::Hacker: return QCoreApplication::translate("ServerBrowser", "Hackers Server");
    case ServerMode::News: return QCoreApplication::translate("ServerBrowser", "News Server");
    case ServerMode::Chat: return QCoreApplication::translate("ServerBrowser", "Chat Server");
    case ServerMode::None: break;
    }
    return {};
}

// Each box takes its heading from ServerHeadingText, so the box title matches the browser heading.
// Only the chat text uses rowCount.
std::optional<ServerInformationText> ServerInformation(ServerMode mode, int rowCount)
{
    switch (mode) {
    case ServerMode::Hacker:
        return ServerInformationText{ServerHeadingText(mode),
                                     QCoreApplication::translate("ServerBrowser",
                                                                 "th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...\r\n\r\n"
                                                                 "This server will be updated every few hours.")};
    case ServerMode::News:
        return ServerInformationText{
            ServerHeadingText(mode),
            QCoreApplication::translate("ServerBrowser", "News updates will be posted as it breaks... or whenever our "
                                                         "staff can get around to updating it ;)")};
    case ServerMode::Chat:
        return ServerInformationText{
            ServerHeadingText(mode),
            QCoreApplication::translate("ServerBrowser", "There are %1 users who are available for chatting.")
                .arg(rowCount)};
    // None breaks out to std::nullopt below, so the caller gets no box to show.
    case ServerMode::None: break;
    }
    return std::nullopt;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtMessageLog.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/GameLog.h"

namespace {

// The handler is process-wide, as Qt's message handler is.
struct Routing {
    // Guards startFailure and firstMessage, which RouteQtMessagesToLog and the handler both write
    // before Qt has started.
    std::mutex lock;
    std::string startFailure;
    std::string firstMessage;  // Qt's first message before it started: what failed
    // Set once by QtHasStarted and read without the lock, so the handler takes no lock after
    // start.
    std::atomic<bool> started{false};
};
Routing& TheRouting()
{
    static Routing routing;
    return routing;
}

// A type outside the five listed falls out of the switch and is named "message".
const char* KindName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "message";
}

// Every message goes to the game's log first, whatever the state: a warning in category
// "qt.qpa.xcb" saying "could not connect" becomes "qt warning [qt.qpa.xcb]: could not connect",
// while a missing or "default" category adds no brackets.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::string category = context.category && std::string_view(context.category) != "default"
        ? std::string(" [") + context.category + "]" : std::string();
    const std::string text = message.toStdString();
    LogLine(std::string("qt ") + KindName(type) + category + ": " + text);

    Routing& routing = TheRouting();
    if (routing.started) {
        const QString shown = qFormatLogMessage(type, context, message);
        std::fprintf(stderr, "%s\n", shown.toLocal8Bit().constData());
        std::fflush(stderr);
        return;  // Qt aborts after a fatal message itself
    }
    // Before start nothing reaches the terminal; a message that is not fatal only gives
    // firstMessage.
    const std::lock_guard lock(routing.lock);
    if (type != QtFatalMsg) {
        // The first message says what failed; those after it follow from it.
        if (routing.firstMessage.empty())
            routing.firstMessage = (category.empty() ? "" : std::string(context.category) + ": ")
                + text.substr(0, text.find('\n'));
        // Only the first line of the first message is kept, with its category in front and
        // trailing spaces trimmed.
        while (!routing.firstMessage.empty() && routing.firstMessage.back() == ' ')
            routing.firstMessage.pop_back();
        return;
    }
    // A fatal message before start prints one line, startFailure followed by the first message in
    // parentheses. The game log is closed and _Exit then ends with status 1, without running exit
    // handlers or reaching Qt's abort.
    std::string line = routing.startFailure;
    if (!routing.firstMessage.empty())
        line += " (" + routing.firstMessage + ")";
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    CloseGameLog(EXIT_FAILURE);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

// startFailure is stored under the lock before the handler is installed, so a message that comes
// at once already finds it.
void RouteQtMessagesToLog(std::string startFailure)
{
    {
        Routing& routing = TheRouting();
        const std::lock_guard lock(routing.lock);
        routing.startFailure = std::move(startFailure);
    }
    qInstallMessageHandler(OnQtMessage);
}

void QtHasStarted()
{
    TheRouting().started = true;
}

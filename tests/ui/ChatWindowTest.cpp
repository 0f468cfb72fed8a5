// SPDX-License-Identifier: GPL-3.0-or-later
// Chat windows over a running control center: opened from the Chat Server's list, a send and the
// reply three seconds later, a second send replacing the waiting reply, the eleven-line limit,
// the echo user, and texts that must pass through unharmed.
#include <QTest>

#include "ToolTestGame.h"
#include "ui/servers/ChatWindow.h"
#include "ui/servers/ServerBrowser.h"
#include "ui/servers/ServerWindows.h"
#include "world/ServerLists.h"

using tooltest::Game;
using namespace uitest;

namespace {

// Opens a chat with the user in `row` of the Chat Server's list, as a double click does.
ChatWindow* ChatWith(Game& game, ServerBrowser* browser, int row)
{
    // Counts the open chats first, so a new window shows up as a rise in the count; if opening the
    // row adds none, the result is null rather than an older chat.
    const auto before = OpenWindowsOf<ChatWindow>(game.control).size();
    browser->findChild<QListWidget*>("serverList")->setCurrentRow(row);
    browser->openChosenRow();
    const auto chats = OpenWindowsOf<ChatWindow>(game.control);
    return chats.size() == before ? nullptr : chats.back();
}

// Registers the server windows, puts Dude and then the echo handle on the chat list (rows 0 and 1
// in the tests), switches the tool on and opens it from the Advanced menu.
ServerBrowser* ChatServer(Game& game)
{
    RegisterServerWindows(game.session);
    for (const char* handle : {"Dude", "127.0.0.1"})
        AddToServerList(game.state, handle, ServerListKind::Chat);
    game.state.tools.chatServer = true;
    game.ChooseTool(ToolMenu::Advanced, "Chat Server");
    ServerBrowser* browser = game.session.openToolWindow<ServerBrowser>();
    // The browser's fill tick is stepped once by hand before any row is chosen; a browser that did
    // not open is returned as null, and most tests pass it on unchecked.
    if (browser)
        browser->fillTick();
    return browser;
}

QLineEdit* SendBox(const ChatWindow* chat)
{
    return chat->findChild<QLineEdit*>("sendBox");
}

// Types `text` into the send box and presses Enter, as the player does.
void Send(Game& game, ChatWindow* chat, const QString& text)
{
    // The Return goes to the control center, so the send box must hold focus for it to count as a
    // send; setting the text replaces whatever the box held.
    SendBox(chat)->setFocus();
    SendBox(chat)->setText(text);
    Key(game.control, Qt::Key_Return);
}

// The answers the first test accepts from Dude to a plain "hi".
const QStringList ShortGreetings{"hey", "hello", "hi", "aye", "hey whats up", "what's up?", "sup?", "sup"};

} // namespace

class ChatWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aUserOfTheListAnswersThreeSecondsLater()
    {
        Game game;
        ServerBrowser* browser = ChatServer(game);
        QVERIFY(browser);
        ChatWindow* chat = ChatWith(game, browser, 0);
        QVERIFY(chat);
        QCOMPARE(chat->talker(), QString("Dude"));
        QCOMPARE(chat->findChild<QLabel*>("heading")->text(), QString("Chat - Dude"));
        // The box starts with its hint text selected, so the first keystroke replaces it.
        QCOMPARE(SendBox(chat)->text(), QString("tallk here"));
        QVERIFY(SendBox(chat)->hasFocus());
        QCOMPARE(SendBox(chat)->selectedText(), QString("tallk here"));  // typing replaces it

        // The blanks around the text are trimmed, and the line is headed with the player's handle.
        Send(game, chat, "  hi ");
        QCOMPARE(chat->conversation(), QStringList{"ace: hi"});
        QCOMPARE(SendBox(chat)->text(), QString());
        QVERIFY(chat->replyTimer().isActive());
        QCOMPARE(chat->replyTimer().interval(), 3000);
        // Runs the reply at once rather than waiting out the 3000 ms interval; afterwards the
        // timer has stopped.
        chat->replyTick();
        QVERIFY(!chat->replyTimer().isActive());
        const QStringList lines = chat->conversation();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].startsWith("Dude: "));
        QVERIFY(ShortGreetings.contains(lines[1].mid(6)));

        // Each opening is a chat of its own, also with the same user.
        ChatWindow* second = ChatWith(game, browser, 0);
        QVERIFY(second && second != chat);
        QVERIFY(second->conversation().isEmpty());
        QCOMPARE(chat->conversation().size(), 2);
    }

    void aSecondSendReplacesTheWaitingReply()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        // Two sends before a tick leave one waiting reply, and it answers the later line.
        Send(game, chat, "never mind");
        Send(game, chat, "what time is it?");
        chat->replyTick();
        QCOMPARE(chat->conversation(), (QStringList{"ace: never mind", "ace: what time is it?", "Dude: look at the clock"}));
    }

    void blanksSendNothing()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        // A text of blanks adds no line and starts no timer, yet still empties the box.
        Send(game, chat, "     ");
        QVERIFY(chat->conversation().isEmpty());
        QVERIFY(!chat->replyTimer().isActive());
        QCOMPARE(SendBox(chat)->text(), QString());
    }

    void theSendAreaSendsAndLiesBesideTheSendBox()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        QWidget* sendArea = chat->findChild<PictureButton*>("sendArea");
        // The send area sits beside the send box, not over it, so clicks on the box never send.
        QVERIFY(!sendArea->geometry().intersects(SendBox(chat)->geometry()));

        // A click anywhere in the send box, its right end too, only places the caret.
        SendBox(chat)->setText("pizza");
        const QRect box = SendBox(chat)->geometry();
        // Three points across the box: near its left edge, its centre and one pixel inside its
        // right edge.
        for (const int x : {box.left() + 2, box.center().x(), box.right() - 1}) {
            const QPoint at = chat->mapTo(game.control, QPoint(x, box.center().y()));
            QCOMPARE(game.control->childAt(at), SendBox(chat));
            Click(game.control, at);
            QCOMPARE(SendBox(chat)->text(), QString("pizza"));
        }
        QCOMPARE(SendBox(chat)->cursorPosition(), 5);  // the click at the right end: after the text
        QVERIFY(chat->conversation().isEmpty());

        Click(game.control, CentreIn(game.control, sendArea));
        chat->replyTick();
        QCOMPARE(chat->conversation(), (QStringList{"ace: pizza", "Dude: pizza is way to yum"}));
    }

    void theClockReplyTellsTheGameHour()
    {
        Game game;
        // The hour is set before the chat opens; the answer must show it.
        game.state.clock.hour = 9;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        QString told;
        // The reply to "what?" is not always the clock one, so the loop sends up to 200 times and
        // keeps the first answer that starts "it is".
        for (int send = 0; send < 200 && told.isEmpty(); ++send) {
            Send(game, chat, "what?");
            chat->replyTick();
            if (chat->conversation().back().startsWith("Dude: it is"))
                told = chat->conversation().back();
        }
        QCOMPARE(told, QString("Dude: it is 9 o' clock"));
    }

    void theEchoUserRepeatsThePlayer()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 1);
        QCOMPARE(chat->findChild<QLabel*>("heading")->text(), QString("Chat - 127.0.0.1"));
        // The echo user returns the trimmed text as is, the non-ASCII letter included.
        Send(game, chat, " Hello There, Älmhult? ");
        chat->replyTick();
        QCOMPARE(chat->conversation(), (QStringList{"ace: Hello There, Älmhult?", "127.0.0.1: Hello There, Älmhult?"}));
    }

    void theConversationKeepsElevenLines()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        for (int i = 1; i <= 15; ++i)
            chat->addLine(QString("line %1").arg(i));
        const QStringList lines = chat->conversation();
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.front(), QString("line 5"));
        QCOMPARE(lines.back(), QString("line 15"));
        QCOMPARE(chat->findChild<QListWidget*>("conversation")->currentRow(), 10);
    }

    void theSendBoxTakesTwentySixCharacters()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        SendBox(chat)->setFocus();
        SendBox(chat)->selectAll();
        // Thirty characters are typed, but the box takes only the first 26.
        QTest::keyClicks(SendBox(chat), "abcdefghijklmnopqrstuvwxyz0123");
        QCOMPARE(SendBox(chat)->text(), QString("abcdefghijklmnopqrstuvwxyz"));
        Key(game.control, Qt::Key_Return);
        QCOMPARE(chat->conversation(), QStringList{"ace: abcdefghijklmnopqrstuvwxyz"});
    }

    void closesWithTheOthersAndByEsc()
    {
        Game game;
        ServerBrowser* browser = ChatServer(game);
        QPointer<ChatWindow> first = ChatWith(game, browser, 0);
        QPointer<ChatWindow> second = ChatWith(game, browser, 1);
        SendBox(second)->setFocus();
        // Esc closes only the chat whose send box has focus; the first chat stays open.
        Key(game.control, Qt::Key_Escape);
        QVERIFY(!second || second->isClosed());
        QVERIFY(first && !first->isClosed());
        // The session's close-all starts the chat's own 100 ms timer, whose tick closes it.
        game.session.closeAllTools();
        QVERIFY(first && first->closeAllPending() && !first->isClosed());
        // The chat's close-all tick is stepped by hand instead of waiting out the 100 ms timer.
        first->closeAllTick();
        QVERIFY(!first || first->isClosed());
    }
};

QTEST_MAIN(ChatWindowTest)
#include "ChatWindowTest.moc"

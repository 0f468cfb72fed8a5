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
    const auto before = OpenWindowsOf<ChatWindow>(game.control).size();
    browser->List1->setCurrentRow(row);
    browser->ShowN();
    const auto chats = OpenWindowsOf<ChatWindow>(game.control);
    return chats.size() == before ? nullptr : chats.back();
}

ServerBrowser* ChatServer(Game& game)
{
    RegisterServerWindows(game.session);
    for (const char* handle : {"Dude", "127.0.0.1"})
        AddToServerList(game.state, handle, ServerListKind::Chat);
    game.state.tools.chatServer = true;
    game.ChooseTool(ToolMenu::Advanced, "Chat Server");
    ServerBrowser* browser = game.session.openToolWindow<ServerBrowser>();
    if (browser)
        browser->Timer1_Timer();
    return browser;
}

QStringList Lines(const ChatWindow* chat)
{
    QStringList lines;
    for (int row = 0; row < chat->List1->count(); ++row)
        lines << chat->List1->item(row)->text();
    return lines;
}

// Types `text` into the send box and presses Enter, as the player does.
void Send(Game& game, ChatWindow* chat, const QString& text)
{
    chat->txtSend->setFocus();
    chat->txtSend->setText(text);
    Key(game.control, Qt::Key_Return);
}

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
        QCOMPARE(chat->MyTalker, QString("Dude"));
        QCOMPARE(chat->findChild<QLabel*>("heading")->text(), QString("Chat - Dude"));
        QCOMPARE(chat->txtSend->text(), QString("tallk here"));
        QVERIFY(chat->txtSend->hasFocus());
        QCOMPARE(chat->txtSend->selectedText(), QString("tallk here"));  // typing replaces it

        Send(game, chat, "  hi ");
        QCOMPARE(Lines(chat), QStringList{"ace: hi"});
        QCOMPARE(chat->txtSend->text(), QString());
        QVERIFY(chat->tmrSay.isActive());
        QCOMPARE(chat->tmrSay.interval(), 3000);
        chat->tmrSay_Timer();
        QVERIFY(!chat->tmrSay.isActive());
        const QStringList lines = Lines(chat);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].startsWith("Dude: "));
        QVERIFY(ShortGreetings.contains(lines[1].mid(6)));

        // Each opening is a chat of its own, also with the same user.
        ChatWindow* second = ChatWith(game, browser, 0);
        QVERIFY(second && second != chat);
        QVERIFY(Lines(second).isEmpty());
        QCOMPARE(Lines(chat).size(), 2);
    }

    void aSecondSendReplacesTheWaitingReply()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        Send(game, chat, "never mind");
        Send(game, chat, "what time is it?");
        chat->tmrSay_Timer();
        QCOMPARE(Lines(chat), (QStringList{"ace: never mind", "ace: what time is it?", "Dude: look at the clock"}));
    }

    void blanksSendNothing()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        Send(game, chat, "     ");
        QVERIFY(Lines(chat).isEmpty());
        QVERIFY(!chat->tmrSay.isActive());
        QCOMPARE(chat->txtSend->text(), QString());
    }

    void theSendAreaSendsToo()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        chat->txtSend->setText("pizza");
        Click(game.control, CentreIn(game.control, chat->Label1));
        chat->tmrSay_Timer();
        QCOMPARE(Lines(chat), (QStringList{"ace: pizza", "Dude: pizza is way to yum"}));
    }

    void theEchoUserRepeatsThePlayer()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 1);
        QCOMPARE(chat->findChild<QLabel*>("heading")->text(), QString("Chat - 127.0.0.1"));
        Send(game, chat, " Hello There, Älmhult? ");
        chat->tmrSay_Timer();
        QCOMPARE(Lines(chat), (QStringList{"ace: Hello There, Älmhult?", "127.0.0.1: Hello There, Älmhult?"}));
    }

    void theConversationKeepsElevenLines()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        for (int i = 1; i <= 15; ++i)
            chat->AddIT(QString("line %1").arg(i));
        const QStringList lines = Lines(chat);
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.front(), QString("line 5"));
        QCOMPARE(lines.back(), QString("line 15"));
        QCOMPARE(chat->List1->currentRow(), 10);
    }

    void theSendBoxTakesTwentySixCharacters()
    {
        Game game;
        ChatWindow* chat = ChatWith(game, ChatServer(game), 0);
        chat->txtSend->setFocus();
        chat->txtSend->selectAll();
        QTest::keyClicks(chat->txtSend, "abcdefghijklmnopqrstuvwxyz0123");
        QCOMPARE(chat->txtSend->text(), QString("abcdefghijklmnopqrstuvwxyz"));
        Key(game.control, Qt::Key_Return);
        QCOMPARE(Lines(chat), QStringList{"ace: abcdefghijklmnopqrstuvwxyz"});
    }

    void closesWithTheOthersAndByEsc()
    {
        Game game;
        ServerBrowser* browser = ChatServer(game);
        QPointer<ChatWindow> first = ChatWith(game, browser, 0);
        QPointer<ChatWindow> second = ChatWith(game, browser, 1);
        second->txtSend->setFocus();
        Key(game.control, Qt::Key_Escape);
        QVERIFY(!second || second->isClosed());
        QVERIFY(first && !first->isClosed());
        game.state.closeAllTools = true;
        first->closeAllTick();
        QVERIFY(!first || first->isClosed());
    }
};

QTEST_MAIN(ChatWindowTest)
#include "ChatWindowTest.moc"

// A chat with one user of the Chat Server. Nobody answers: each line the player sends gets a
// scripted reply (rules/servers/ChatReply.h) shown three seconds later under the user's handle; a second
// send within those seconds replaces the waiting reply. The user "127.0.0.1" repeats the player.
// The conversation keeps its last eleven lines and is lost when the window closes. Several chats,
// also with the same user, can be open at once; each keeps its own conversation.
#pragma once
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QTimer>

#include "ui/common/ToolWindow.h"

class ChatWindow : public ToolWindow {
    Q_OBJECT

public:
    // `screen` null: the session's screen. Set MyTalker before showing the window.
    explicit ChatWindow(GameSession& session, QWidget* screen = nullptr);

    QString MyTalker;      // the handle of the user talked to
    QString NextResponse;  // the reply waiting to be shown

    // Sends what the player typed (Enter, or a click on Label1).
    void SendX();
    // Appends a line to the conversation, dropping the oldest beyond eleven.
    void AddIT(const QString& line);

    // Shows the waiting reply; tests call it instead of waiting three seconds.
    void tmrSay_Timer();

    QListWidget* List1 = nullptr;
    QLineEdit* txtSend = nullptr;
    HotSpot* Label1 = nullptr;  // the send area over the end of the box
    QLabel* Label2 = nullptr;  // the hint
    QTimer tmrSay;             // 3000 ms, started by a send

protected:
    bool keyPreview(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Activate();
};

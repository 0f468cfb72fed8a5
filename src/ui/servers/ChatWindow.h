// SPDX-License-Identifier: GPL-3.0-or-later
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
    // A chat with the user whose handle is `talker`. `screen` null: the session's screen.
    ChatWindow(GameSession& session, const QString& talker, QWidget* screen = nullptr);

    QString talker() const { return m_talker; }
    QStringList conversation() const;

    // Sends what the player typed (Enter, or a click on the send area).
    void send();
    // Appends a line to the conversation, dropping the oldest beyond eleven.
    void addLine(const QString& line);

    // Shows the waiting reply; tests call it instead of waiting three seconds.
    void replyTick();
    const QTimer& replyTimer() const { return m_replyTimer; }

protected:
    bool keyPreview(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void activate();

    QString m_talker;        // the handle of the user talked to
    QString m_waitingReply;  // shown when the reply timer fires

    QListWidget* m_conversation = nullptr;
    QLineEdit* m_sendBox = nullptr;
    PictureButton* m_sendArea = nullptr;  // SEND, beside the send box
    QLabel* m_sendHint = nullptr;
    QTimer m_replyTimer;            // 3000 ms, started by a send
};

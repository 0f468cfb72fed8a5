// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/servers/ChatWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <optional>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "rules/servers/ChatSend.h"
#include "ui/common/GameSession.h"
#include "ui/servers/ServerListBox.h"

namespace {

constexpr int ReplyDelayMs = 3000;
constexpr int SendLimit = 26;  // characters the send box takes
constexpr int SendAreaLeft = 2880;  // twips: the send button, right of the send box

ToolWindowOptions ChatOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("ChatWindow", "Chat - %1").arg(QString());
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

} // namespace

ChatWindow::ChatWindow(GameSession& session, const QString& talker, QWidget* screen)
    : ToolWindow(session, ChatOptions(), screen), m_talker(talker)
{
    setObjectName("ChatWindow");
    setWindowTitle("Corvexis Hacker");
    m_heading->setGeometry(TwipRect(360, 120, 2895, 255));
    m_closeCross->setGeometry(TwipRect(3480, 165, 135, 150));
    m_closeHotArea->setGeometry(TwipRect(3360, 0, 375, 495));
    // The bottom corner spots sit in the very corners, clear of the hint beside them.
    m_snapBottomLeft->setGeometry(TwipRect(0, 3240, 180, 225));
    m_snapBottomRight->setGeometry(TwipRect(3585, 3240, 180, 225));

    m_conversation = MakeServerListBox(this, TwipRect(120, 600, 3495, 1785), "conversation");
    m_conversation->setFocusPolicy(Qt::NoFocus);  // the keyboard stays in the send box
    m_conversation->setAccessibleName(tr("Conversation"));
    m_conversation->viewport()->installEventFilter(this);

    // The send box ends where the send button begins, so a click meant to place the caret at the
    // end of the text never sends it.
    m_sendBox = new QLineEdit(tr("tallk here"), this);
    m_sendBox->setObjectName("sendBox");
    m_sendBox->setAccessibleName(tr("Message"));
    m_sendBox->setGeometry(TwipRect(120, 2640, SendAreaLeft - 60 - 120, 285));
    m_sendBox->setFont(GameFont(8.25, true));
    m_sendBox->setMaxLength(SendLimit);
    m_sendBox->setFrame(false);
    m_sendBox->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: white; border: none; }")
                                .arg(BgrColour(0x00004000).name()));
    // The style sheet paints every pixel: the caret's blink repaints the box alone.
    m_sendBox->setAttribute(Qt::WA_OpaquePaintEvent);

    m_sendArea = new PictureButton(tr("SEND"), this);
    m_sendArea->setObjectName("sendArea");
    m_sendArea->setGeometry(TwipRect(SendAreaLeft, 2640, 735, 285));
    m_sendArea->setToolTip(tr("Send what you typed (or press Enter)"));
    connect(m_sendArea, &PictureButton::clicked, this, &ChatWindow::send);

    m_sendHint = new QLabel(tr("Press enter to send chat text"), this);
    m_sendHint->setObjectName("sendHint");
    m_sendHint->setGeometry(TwipRect(180, 3060, 2775, 255));
    m_sendHint->setFont(GameFont(8.25));
    SetTextColour(m_sendHint, 0x00FFFFFF);

    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();

    m_replyTimer.setInterval(ReplyDelayMs);
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &ChatWindow::replyTick);
}

void ChatWindow::activate()
{
    m_heading->setText(tr("Chat - %1").arg(m_talker));
    m_sendBox->setFocus(Qt::OtherFocusReason);
    m_sendBox->selectAll();
}

void ChatWindow::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    activate();
}

void ChatWindow::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    activate();
}

void ChatWindow::send()
{
    const std::optional<ChatSend> sent =
        PrepareChatSend(m_sendBox->text().toStdString(), m_state.agent.codename, m_talker.toStdString(),
                        m_state.clock.hour, m_state.playerRandom, m_state.language);
    m_sendBox->setText(sent ? QString::fromStdString(sent->text) : QString());
    if (!sent)
        return;
    addLine(QString::fromStdString(sent->line));
    m_waitingReply = QString::fromStdString(sent->reply);
    m_replyTimer.start();  // a send within the three seconds starts them again and replaces the reply
    m_sendBox->clear();
}

void ChatWindow::replyTick()
{
    m_replyTimer.stop();
    addLine(QString::fromStdString(ChatLine(m_talker.toStdString(), m_waitingReply.toStdString())));
}

void ChatWindow::addLine(const QString& line)
{
    while (m_conversation->count() >= ChatLineLimit)
        delete m_conversation->takeItem(0);
    m_conversation->addItem(line);
    m_conversation->setCurrentRow(m_conversation->count() - 1);
    m_conversation->scrollToBottom();
}

QStringList ChatWindow::conversation() const
{
    QStringList lines;
    for (int row = 0; row < m_conversation->count(); ++row)
        lines << m_conversation->item(row)->text();
    return lines;
}

bool ChatWindow::keyPreview(QKeyEvent* event)
{
    // Enter anywhere in the window sends, as the window's default button did.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        send();
        return true;
    }
    return ToolWindow::keyPreview(event);
}

bool ChatWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the conversation puts the focus back in the send box and takes hold of the window.
    if (watched == m_conversation->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_sendBox->setFocus(Qt::MouseFocusReason);
        return dragThrough(event);
    }
    return ToolWindow::eventFilter(watched, event);
}

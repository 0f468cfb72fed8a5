#include "ui/servers/ChatWindow.h"

#include <QKeyEvent>
#include <optional>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "rules/servers/ChatSend.h"
#include "ui/common/GameSession.h"
#include "ui/servers/ServerBrowser.h"

namespace {

constexpr int ReplyDelayMs = 3000;
constexpr int SendLimit = 26;  // characters the send box takes

ToolWindowOptions ChatOptions()
{
    ToolWindowOptions options;
    options.heading = "Chat - ";
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

} // namespace

ChatWindow::ChatWindow(GameSession& session, QWidget* screen) : ToolWindow(session, ChatOptions(), screen)
{
    setObjectName("ChatWindow");
    setWindowTitle("Corvexis Hacker");
    m_heading->setGeometry(TwipRect(360, 120, 2895, 255));
    m_closeCross->setGeometry(TwipRect(3480, 165, 135, 150));
    m_closeHotArea->setGeometry(TwipRect(3360, 0, 375, 495));
    // The bottom corner spots sit in the very corners, clear of the hint beside them.
    m_snapBottomLeft->setGeometry(TwipRect(0, 3240, 180, 225));
    m_snapBottomRight->setGeometry(TwipRect(3585, 3240, 180, 225));

    List1 = MakeServerList(this, TwipRect(120, 600, 3495, 1785));
    List1->setFocusPolicy(Qt::NoFocus);  // the keyboard stays in the send box
    List1->viewport()->installEventFilter(this);

    txtSend = new QLineEdit("tallk here", this);
    txtSend->setObjectName("txtSend");
    txtSend->setGeometry(TwipRect(120, 2640, 3375, 285));
    txtSend->setFont(GameFont(8.25, true));
    txtSend->setMaxLength(SendLimit);
    txtSend->setFrame(false);
    txtSend->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: white; border: none; }")
                               .arg(VbColor(0x00004000).name()));

    Label1 = new HotSpot(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(TwipRect(2880, 2640, 735, 255));
    connect(Label1, &HotSpot::clicked, this, &ChatWindow::SendX);

    Label2 = new QLabel("Press enter to send chat text", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(TwipRect(180, 3060, 2775, 255));
    Label2->setFont(GameFont(8.25));
    SetTextColour(Label2, 0x00FFFFFF);

    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();

    tmrSay.setInterval(ReplyDelayMs);
    tmrSay.setSingleShot(true);
    connect(&tmrSay, &QTimer::timeout, this, &ChatWindow::tmrSay_Timer);
}

void ChatWindow::Activate()
{
    m_heading->setText("Chat - " + MyTalker);
    txtSend->setFocus(Qt::OtherFocusReason);
    txtSend->selectAll();
}

void ChatWindow::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    Activate();
}

void ChatWindow::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    Activate();
}

void ChatWindow::SendX()
{
    const std::optional<ChatSend> send =
        PrepareChatSend(txtSend->text().toStdString(), m_state.agent.codename, MyTalker.toStdString(),
                        m_state.clock.hour, m_state.random);
    txtSend->setText(send ? QString::fromStdString(send->text) : QString());
    if (!send)
        return;
    AddIT(QString::fromStdString(send->line));
    NextResponse = QString::fromStdString(send->reply);
    tmrSay.start();  // a send within the three seconds starts them again and replaces the reply
    txtSend->clear();
}

void ChatWindow::tmrSay_Timer()
{
    tmrSay.stop();
    AddIT(QString::fromStdString(ChatLine(MyTalker.toStdString(), NextResponse.toStdString())));
}

void ChatWindow::AddIT(const QString& line)
{
    while (List1->count() >= ChatLineLimit)
        delete List1->takeItem(0);
    List1->addItem(line);
    List1->setCurrentRow(List1->count() - 1);
    List1->scrollToBottom();
}

bool ChatWindow::keyPreview(QKeyEvent* event)
{
    // Enter anywhere in the window sends, as the window's default button did.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SendX();
        return true;
    }
    return ToolWindow::keyPreview(event);
}

bool ChatWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the conversation puts the focus back in the send box and takes hold of the window.
    if (watched == List1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            txtSend->setFocus(Qt::MouseFocusReason);
        return dragThrough(event);
    }
    return ToolWindow::eventFilter(watched, event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/servers/ServerBrowser.h"

#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/common/KeyboardControl.h"
#include "ui/common/MessageBox.h"
#include "ui/servers/ChatWindow.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerListBox.h"
#include "ui/servers/ServerTexts.h"

namespace {

// The list fills 200 ms after the browser opens or REFRESH is pressed, when the timer first fires.
constexpr int FillDelayMs = 200;

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Unlike the chats and viewers it opens, the browser has the close-all timer and tool menu closing
// turned off.
ServerBrowser::ServerBrowser(GameSession& session, ServerMode mode, QWidget* screen)
    : ToolWindow(session,
                 ToolWindowOptions{.heading = tr("Server"),
                                   .widthTwips = 6135,
                                   .heightTwips = 3465,
                                   .background = "i-04.imz",
                                   .placement = ToolPlacement::Cascade,
                                   .keys = ToolKeys::EscCloses,
                                   .closeAllTimer = CloseAllTimer::Off,
                                   .toolMenuClosing = ToolMenuClosing::Off,
                                   .cascade = nullptr},
                 screen),
      m_mode(mode)
{
    setObjectName("ServerBrowser");
    setWindowTitle("Corvexis Hacker");

    // The chrome laid out for this wider window: the heading keeps its width, the close cross and
    // its hot area sit in the top right corner, the bottom corner spots beside the button row.
    m_heading->setGeometry(TwipRect(360, 120, 2655, 255));
    m_closeCross->setGeometry(TwipRect(5880, 165, 135, 150));
    m_closeHotArea->setGeometry(TwipRect(5640, 0, 495, 495));
    m_snapBottomLeft->setGeometry(TwipRect(0, 3240, 180, 225));
    m_snapBottomRight->setGeometry(TwipRect(5985, 3240, 150, 225));

    m_list = MakeServerListBox(this, TwipRect(120, 540, 5895, 1785), "serverList");
    m_list->setAccessibleName(tr("Servers"));
    m_list->viewport()->installEventFilter(this);
    // A double click or Enter on the list opens the current row, as OPEN does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ServerBrowser::openChosenRow);
    OnEnter(m_list, [this] { openChosenRow(); });

    // Makes a white label on a transparent background, so the window's picture shows behind the
    // text.
    const auto hint = [this](const char* name, const QString& text, const QRect& place, bool bold) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setFont(GameFont(8.25, bold));
        label->setStyleSheet("color: white; background: transparent;");
        return label;
    };
    m_newsHint = hint("newsHint", tr("News will appear every few hours."), TwipRect(120, 2400, 5535, 255), true);
    m_speedHint = hint("speedHint", tr("Time can be sped up by clicking on the >> near the time display."),
                       TwipRect(120, 2640, 7575, 255), false);

    m_refreshButton = new PictureButton(tr("REFRESH"), this);
    m_refreshButton->setObjectName("refreshButton");
    m_refreshButton->setGeometry(TwipRect(180, 3000, 1050, 300));
    connect(m_refreshButton, &PictureButton::clicked, this, &ServerBrowser::refresh);

    m_infoButton = new PictureButton(tr("INFO"), this);
    m_infoButton->setObjectName("infoButton");
    m_infoButton->setGeometry(TwipRect(3240, 3000, 825, 300));
    connect(m_infoButton, &PictureButton::clicked, this, &ServerBrowser::showInformation);

    // The chrome's CLOSE button (object name "closeButton", as in every tool window) becomes the
    // OPEN button here; a button of the browser's own closes.
    disconnect(m_closeButton, &PictureButton::clicked, this, &QWidget::close);
    m_closeButton->setCaption(tr("OPEN"));
    m_closeButton->setGeometry(TwipRect(4200, 3000, 825, 300));
    connect(m_closeButton, &PictureButton::clicked, this, &ServerBrowser::openChosenRow);

    m_closeWindowButton = new PictureButton(tr("CLOSE"), this);
    m_closeWindowButton->setObjectName("closeWindowButton");
    m_closeWindowButton->setGeometry(TwipRect(5160, 3000, 825, 300));
    connect(m_closeWindowButton, &PictureButton::clicked, this, &QWidget::close);

    // The timer is not single shot; fillTick stops it, so each start fills the list once.
    m_fillTimer.setInterval(FillDelayMs);
    connect(&m_fillTimer, &QTimer::timeout, this, &ServerBrowser::fillTick);
    m_fillTimer.start();
}

void ServerBrowser::fillTick()
{
    m_fillTimer.stop();
    fill();
}

// The listing is replaced before the list is cleared. In None mode the list stays empty and the
// heading is left as it was.
void ServerBrowser::fill()
{
    m_listing = ListServer(m_state, m_mode);
    m_list->clear();
    if (m_mode == ServerMode::None)
        return;
    m_heading->setText(ServerHeadingText(m_mode));
    m_list->setAccessibleName(m_heading->text());
    // Rows are added in listing order, so a list row's index is its index in m_listing.rows, which
    // openChosenRow relies on.
    for (const ServerListRow& row : m_listing.rows)
        m_list->addItem(FromStd(row.text));
}

void ServerBrowser::openChosenRow()
{
    // With no current item, -1 tells OpenServerRow that nothing is chosen. Chat and post windows
    // open on the browser's parent, not inside the browser.
    const RowOpening opening = OpenServerRow(m_listing, m_list->currentItem() ? m_list->currentRow() : -1);
    switch (opening.kind) {
    case RowOpening::Kind::Nothing:
        break;
    case RowOpening::Kind::Chat:
        (new ChatWindow(m_session, FromStd(opening.talker), parentWidget()))->show();
        break;
    case RowOpening::Kind::Post:
        PostViewer::showText(m_session, FromStd(opening.heading), FromStd(opening.text), parentWidget());
        break;
    }
}

// The rows are cleared at once, so OPEN before the refill finds nothing to open. Starting an
// active timer restarts it, so repeated clicks put the fill off again.
void ServerBrowser::refresh()
{
    m_list->clear();
    m_listing.rows.clear();
    m_fillTimer.start();
}

// No message is shown when ServerInformation has none for this mode and row count.
void ServerBrowser::showInformation()
{
    if (const auto information = ServerInformation(m_mode, m_list->count()))
        ShowMessage(m_session, information->heading, information->text, MessageMode::Modeless);
}

bool ServerBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the list chooses a row as usual and also takes hold of the window: moving with
    // the button held drags it instead of sweeping the selection.
    if (watched == m_list->viewport())
        return dragThrough(event);
    // Any other watched object is left to the tool window's own filter.
    return ToolWindow::eventFilter(watched, event);
}

// For None, returns null without closing anything. Only a browser of the same mode is closed;
// browsers of other modes stay open.
ServerBrowser* OpenInfoServer(GameSession& session, ServerMode mode, QWidget* screen)
{
    if (mode == ServerMode::None)
        return nullptr;
    // One window per mode: the open one of this mode closes.
    for (ToolWindow* window : session.openToolWindows())
        if (auto* open = qobject_cast<ServerBrowser*>(window); open && open->mode() == mode)
            open->close();
    auto* browser = new ServerBrowser(session, mode, screen);
    browser->show();
    return browser;
}

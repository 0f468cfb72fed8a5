#include "ui/servers/ServerBrowser.h"


#include "core/Text.h"
#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "rules/servers/ServerBrowserRules.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/servers/ChatWindow.h"
#include "ui/servers/PostViewer.h"
#include "world/ServerLists.h"

namespace {

constexpr int FillDelayMs = 200;

const QColor ListGreen = VbColor(0x0000FF00);

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

ServerBrowser::ServerBrowser(GameSession& session, QWidget* screen)
    : ToolWindow(session,
                 ToolWindowOptions{.heading = "Server",
                                   .widthTwips = 6135,
                                   .heightTwips = 3465,
                                   .background = "i-04.imz",
                                   .placement = ToolPlacement::Cascade,
                                   .keys = ToolKeys::EscCloses,
                                   .closeAllTimer = CloseAllTimer::Off,
                                   .toolMenuClosing = ToolMenuClosing::Off,
                                   .cascade = nullptr},
                 screen)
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

    List1 = MakeServerList(this, TwipRect(120, 540, 5895, 1785));
    List1->viewport()->installEventFilter(this);
    connect(List1, &QListWidget::itemDoubleClicked, this, &ServerBrowser::ShowN);

    const auto hint = [this](const char* name, const QString& text, const QRect& place, bool bold) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setFont(GameFont(8.25, bold));
        label->setStyleSheet("color: white; background: transparent;");
        return label;
    };
    Label2 = hint("Label2", "News will appear every few hours.", TwipRect(120, 2400, 5535, 255), true);
    Label3 = hint("Label3", "Time can be sped up by clicking on the >> near the time display.",
                  TwipRect(120, 2640, 7575, 255), false);

    Image8 = new PictureButton("REFRESH", this);
    Image8->setObjectName("Image8");
    Image8->setGeometry(TwipRect(180, 3000, 1050, 300));
    connect(Image8, &PictureButton::clicked, this, &ServerBrowser::Image8_Click);

    Image7 = new PictureButton("INFO", this);
    Image7->setObjectName("Image7");
    Image7->setGeometry(TwipRect(3240, 3000, 825, 300));
    connect(Image7, &PictureButton::clicked, this, &ServerBrowser::Image7_Click);

    // The chrome's CLOSE button becomes the OPEN button here; Image9 closes.
    disconnect(m_closeButton, &PictureButton::clicked, this, &QWidget::close);
    m_closeButton->setCaption("OPEN");
    m_closeButton->setGeometry(TwipRect(4200, 3000, 825, 300));
    connect(m_closeButton, &PictureButton::clicked, this, &ServerBrowser::ShowN);

    Image9 = new PictureButton("CLOSE", this);
    Image9->setObjectName("Image9");
    Image9->setGeometry(TwipRect(5160, 3000, 825, 300));
    connect(Image9, &PictureButton::clicked, this, &QWidget::close);

    Timer1.setInterval(FillDelayMs);
    connect(&Timer1, &QTimer::timeout, this, &ServerBrowser::Timer1_Timer);
    Timer1.start();
}

::ServerMode ServerBrowser::Mode() const
{
    return ServerModeFromText(ServerMode.toStdString());
}

void ServerBrowser::Timer1_Timer()
{
    Timer1.stop();
    ServerIniT();
}

void ServerBrowser::ServerIniT()
{
    ClEArIMaTRiX();
    const ::ServerMode mode = Mode();
    if (mode == ServerMode::None)
        return;
    m_heading->setText(FromStd(ServerHeading(mode)));
    if (mode == ServerMode::Hacker)
        m_filledPosts = m_state.hackerPosts;
    else if (mode == ServerMode::News)
        m_filledPosts = m_state.newsPosts;
    FillServerList(m_state, *ServerListKindFor(mode), List1, this);
}

void ServerBrowser::AddMatrix(int i)
{
    rowMatrix.AddMatrix(i);
}

void ServerBrowser::MoveUpMatrix()
{
    rowMatrix.MoveUpMatrix();
}

void ServerBrowser::ClEArIMaTRiX()
{
    rowMatrix.ClEArIMaTRiX();
}

int ServerBrowser::GetItems() const
{
    int items = 0;
    for (int row = 0; row < List1->count() && row < PostSlots; ++row)
        if (!Trim(List1->item(row)->text().toStdString()).empty())
            ++items;
    return items;
}

int ServerBrowser::Revise(int t) const
{
    return ::Revise(t, GetItems());
}

void ServerBrowser::ShowN()
{
    const QListWidgetItem* chosen = List1->currentItem();
    if (!chosen || Trim(chosen->text().toStdString()).empty())
        return;
    const ::ServerMode mode = Mode();
    if (mode == ServerMode::Chat) {
        auto* chat = new ChatWindow(m_session, parentWidget());
        chat->MyTalker = chosen->text();
        chat->show();
        return;
    }
    if (mode != ServerMode::Hacker && mode != ServerMode::News)
        return;
    const int slot = PostSlotForRow(mode, List1->currentRow(), rowMatrix, GetItems());
    if (slot == 0)
        return;
    const std::string& post = m_filledPosts[slot];
    auto* viewer = new PostViewer(m_session, parentWidget());
    viewer->MyHead = FromStd(PostViewerHead(post));
    viewer->MyMain = FromStd(Trim(post));
    viewer->show();
}

void ServerBrowser::Image8_Click()
{
    List1->clear();
    Timer1.start();
}

void ServerBrowser::Image7_Click()
{
    if (const auto information = ServerInformation(Mode(), List1->count()))
        ShowMessage(m_session, FromStd(information->heading), FromStd(information->text), MessageMode::Modeless);
}

bool ServerBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the list chooses a row as usual and also takes hold of the window: moving with
    // the button held drags it instead of sweeping the selection.
    if (watched == List1->viewport())
        return dragThrough(event);
    return ToolWindow::eventFilter(watched, event);
}

QListWidget* MakeServerList(QWidget* parent, const QRect& place)
{
    auto* list = new QListWidget(parent);
    list->setObjectName("List1");
    list->setGeometry(place);
    list->setFont(GameFont(8.25));
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Style sheets rather than a palette: a screen's own style sheet would otherwise reach in.
    list->setStyleSheet(QString("QListWidget { background: black; color: %1; border: none; }"
                                " QListWidget::item:selected { background: %2; color: white; }")
                            .arg(ListGreen.name(), VbColor(0x00008000).name()));
    return list;
}

void FillServerList(const GameState& state, ServerListKind kind, QListWidget* listBox, ServerBrowser* browser)
{
    listBox->clear();
    for (const ServerListRow& row : ServerListRows(state, kind)) {
        listBox->addItem(FromStd(row.text));
        if (kind != ServerListKind::Chat && browser)
            browser->AddMatrix(row.slot);
    }
}

ServerBrowser* OpenInfoServer(GameSession& session, const QString& mode, QWidget* screen)
{
    const ServerMode wanted = ServerModeFromText(mode.toStdString());
    if (wanted == ServerMode::None)
        return nullptr;
    // One window per mode: the open one of this mode closes.
    for (ToolWindow* window : session.openToolWindows())
        if (auto* open = qobject_cast<ServerBrowser*>(window);
            open && ServerModeFromText(open->ServerMode.toStdString()) == wanted)
            open->close();
    auto* browser = new ServerBrowser(session, screen);
    browser->ServerMode = mode;
    browser->show();
    return browser;
}

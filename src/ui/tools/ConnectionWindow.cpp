#include "ui/tools/ConnectionWindow.h"

#include <QEvent>
#include <QPainter>

#include "core/Text.h"
#include "platform/GameFont.h"
#include "platform/LabelFit.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/control/QuickList.h"
#include "rules/tools/ToolTarget.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/tools/FileBrowser.h"
#include "ui/tools/ToolControls.h"

namespace {

constexpr int CountdownMs = 100;
constexpr int UnknownTargetMs = 4000;
constexpr int ErrorBlinkMs = 400;
constexpr int TransferDelayMs = 1400;
// Countdown ticks the "Transfer Complete" line stays before the countdown takes the line back.
constexpr int CompletedLineTicks = 2000 / CountdownMs;
constexpr int LastErrorBlink = 5;

constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t StateColour = 0x00EE6A3E;
constexpr std::uint32_t TracedColour = 0x000000FF;
constexpr std::uint32_t MenuColour = 0x0037A247;

ToolWindowOptions ConnectOptions()
{
    ToolWindowOptions options;
    options.heading = "Connect...";
    options.widthTwips = 5235;
    options.heightTwips = 4515;
    options.background = "i-05.imz";
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

// A panel that covers what lies under it with the window's own background, so the money panel
// hides the connected menu while it is open.
class CoverPanel : public QWidget {
public:
    explicit CoverPanel(FloatingWindow* window) : QWidget(window), m_window(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const QPixmap& background = m_window->background();
        if (!background.isNull())
            painter.drawPixmap(rect(), background, geometry());
    }

private:
    FloatingWindow* m_window;
};

QWidget* Panel(FloatingWindow* parent, const char* name, const QRect& place)
{
    auto* panel = new CoverPanel(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->hide();
    return panel;
}

QLabel* Label(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
              std::uint32_t colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    SetTextColour(label, colour);
    return label;
}

} // namespace

ConnectionWindow::ConnectionWindow(GameSession& session, QWidget* screen) : ToolWindow(session, ConnectOptions(), screen)
{
    setObjectName("ConnectionWindow");
    BuildControls();

    tmrTrace.setInterval(CountdownMs);
    connect(&tmrTrace, &QTimer::timeout, this, &ConnectionWindow::traceTick);
    tmrTrace.start();
    tmrx.setInterval(UnknownTargetMs);
    connect(&tmrx, &QTimer::timeout, this, &ConnectionWindow::tmrx_Timer);
    tmrError.setInterval(ErrorBlinkMs);
    connect(&tmrError, &QTimer::timeout, this, &ConnectionWindow::tmrError_Timer);
    tmrOK.setInterval(TransferDelayMs);
    connect(&tmrOK, &QTimer::timeout, this, &ConnectionWindow::tmrOK_Timer);
}

ConnectionWindow::~ConnectionWindow() = default;

void ConnectionWindow::BuildControls()
{
    m_heading->setGeometry(TwipRect(360, 120, 3255, 255));
    m_closeButton->setGeometry(TwipRect(3720, 3600, 825, 300));
    m_closeCross->setGeometry(TwipRect(4960, 165, 135, 150));
    m_closeHotArea->setGeometry(TwipRect(4800, 0, 435, 495));

    txtTarget = MakeTargetBox(this, TwipRect(600, 600, 2655, 285));
    txtTarget->setStyleSheet(QStringLiteral("background: black; color: %1; border: 1px solid #303030;")
                                 .arg(VbColor(0x006DE7AA).name()));
    txtTarget->installEventFilter(this);
    connect(txtTarget, &QLineEdit::returnPressed, this, &ConnectionWindow::Connect_Now);

    lo = MakeListArrow(this, ArrowDirection::Left, TwipRect(240, 600, 270, 255));
    connect(lo, &PictureButton::clicked, this, [this] { StepTarget(-1); });
    ko = MakeListArrow(this, ArrowDirection::Right, TwipRect(3240, 600, 270, 255));
    connect(ko, &PictureButton::clicked, this, [this] { StepTarget(+1); });

    Image7 = new PictureButton("CONNECT", this);
    Image7->setObjectName("Image7");
    Image7->setGeometry(TwipRect(3720, 600, 1350, 375));
    connect(Image7, &PictureButton::clicked, this, &ConnectionWindow::Connect_Now);

    Image9 = new PictureButton("DISCONNECT", this);
    Image9->setObjectName("Image9");
    Image9->setGeometry(TwipRect(3720, 600, 1350, 375));
    Image9->hide();
    connect(Image9, &PictureButton::clicked, this, &ConnectionWindow::Disconnect);

    Status = Label(this, "Not Connected", TwipRect(120, 4200, 5055, 255), GameFont(8.25), White,
                   Qt::AlignCenter);
    Status->setObjectName("Status");

    // Stacking: the money panel lies over the connected menu, the password panel over both.
    BuildMenuBox();
    BuildMoneyBox();
    BuildPassBox();

    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

void ConnectionWindow::BuildPassBox()
{
    PassBox = Panel(this, "PassBox", TwipRect(240, 1440, 3330, 2415));

    Label1 = Label(PassBox, "Enter Password", TwipRect(0, 840, 3330, 255), GameFont(8.25, true), White);
    Label1->setIndent(TwipsToPixels(120));

    tpass = new QLineEdit(PassBox);
    tpass->setObjectName("tpass");
    tpass->setGeometry(TwipRect(120, 1100, 1935, 310));
    tpass->setMaxLength(50);
    tpass->setFont(GameFont(12));
    tpass->setStyleSheet(QStringLiteral("background: %1; color: white; border: 1px solid #3a3a3a;")
                             .arg(VbColor(0x00272727).name()));
    connect(tpass, &QLineEdit::returnPressed, this, &ConnectionWindow::CheckPass);

    Image8 = new PictureButton("LOGIN", PassBox);
    Image8->setObjectName("Image8");
    Image8->setGeometry(TwipRect(2160, 1080, 1095, 345));
    connect(Image8, &PictureButton::clicked, this, &ConnectionWindow::CheckPass);

    // Across the whole panel, in the largest size that fits it.
    Label2 = Label(PassBox, "", TwipRect(0, 1560, 3330, 735), GameFont(14.25, true), 0x000000FF, Qt::AlignCenter);
    ShowFitted(Label2, "PASSWORD ERROR", {14.25, 12.0, 9.75}, true);
    Label2->setObjectName("Label2");
    Label2->hide();
}

void ConnectionWindow::BuildMenuBox()
{
    Box = Panel(this, "Box", TwipRect(240, 1200, 3255, 2775));
    Label6 = Label(Box, "CONNECTED", TwipRect(1320, 0, 1815, 255), GameFont(8.25, true), White);

    const QPixmap entryPicture = LoadPicture(m_state.paths.assetFile("m-15.imz"));
    auto entry = [&](int top, const QString& caption, PictureButton*& image, ClickLabel*& label) {
        image = new PictureButton(Box);
        image->setGeometry(TwipRect(120, top, 480, 480));
        image->setPicture(entryPicture);
        image->setPressedOffset(false);
        label = new ClickLabel(caption, Box);
        label->setGeometry(TwipRect(720, top + 60, 2400, 375));
        label->setFont(GameFont(14.25));
        SetTextColour(label, MenuColour);
    };
    entry(360, "Bank Balance", f1, l1);
    entry(960, "Files", f2, l2);
    entry(2160, "Shut Down", f3, l3);
    f1->setObjectName("f1");
    l1->setObjectName("l1");
    f2->setObjectName("f2");
    l2->setObjectName("l2");
    f3->setObjectName("f3");
    l3->setObjectName("l3");
    connect(f1, &PictureButton::clicked, this, &ConnectionWindow::BankBalance_Click);
    connect(l1, &ClickLabel::clicked, this, &ConnectionWindow::BankBalance_Click);
    connect(f2, &PictureButton::clicked, this, &ConnectionWindow::Files_Click);
    connect(l2, &ClickLabel::clicked, this, &ConnectionWindow::Files_Click);
    connect(f3, &PictureButton::clicked, this, &ConnectionWindow::ShutDown_Click);
    connect(l3, &ClickLabel::clicked, this, &ConnectionWindow::ShutDown_Click);

    // "Admin Logs" is shown greyed and does nothing.
    Image10 = new QLabel(Box);
    Image10->setGeometry(TwipRect(120, 1560, 480, 480));
    Image10->setPixmap(entryPicture.isNull() ? QPixmap()
                                             : entryPicture.scaled(Image10->size(), Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation));
    Image10->setEnabled(false);
    Label5 = Label(Box, "Admin Logs", TwipRect(720, 1620, 2400, 375), GameFont(14.25), 0x00808080);
}

void ConnectionWindow::BuildMoneyBox()
{
    MoneyBox = Panel(this, "MoneyBox", TwipRect(240, 1200, 3255, 2820));
    lblIP = Label(MoneyBox, "Account Balance: ", TwipRect(0, 960, 3255, 255), GameFont(8.25, true),
                  0x0000C000, Qt::AlignCenter);
    lblIP->setObjectName("lblIP");
    lblMoney = Label(MoneyBox, "$0", TwipRect(0, 1200, 3255, 375), GameFont(14.25), White, Qt::AlignCenter);
    lblMoney->setObjectName("lblMoney");

    i10 = new PictureButton("TRANSFER", MoneyBox);
    i10->setObjectName("i10");
    i10->setGeometry(TwipRect(120, 1680, 1410, 450));
    connect(i10, &PictureButton::clicked, this, &ConnectionWindow::ShowTransfer_Click);

    Label3 = Label(MoneyBox, "to", TwipRect(1800, 1680, 600, 240), GameFont(8.25), White);
    Label3->setObjectName("Label3");

    tAcc = new QLineEdit(QString::fromUtf8(BankCode.data(), static_cast<int>(BankCode.size())), MoneyBox);
    tAcc->setObjectName("tAcc");
    tAcc->setGeometry(TwipRect(1800, 1920, 1215, 240));
    tAcc->setMaxLength(6);
    tAcc->setFont(GameFont(12, true));
    tAcc->setStyleSheet(QStringLiteral("background: black; color: %1; border: none; padding: 0px;")
                            .arg(VbColor(0x0000C000).name()));

    i12 = new PictureButton("SEND", MoneyBox);
    i12->setObjectName("i12");
    i12->setGeometry(TwipRect(1680, 2280, 1410, 450));
    connect(i12, &PictureButton::clicked, this, &ConnectionWindow::Transfer_Click);

    i8 = new PictureButton("BACK", MoneyBox);
    i8->setObjectName("i8");
    i8->setGeometry(TwipRect(120, 2280, 1410, 450));
    connect(i8, &PictureButton::clicked, this, &ConnectionWindow::Back_Click);

    ShowTransferControls(false);
}

void ConnectionWindow::SetStatus(const QString& text, std::uint32_t bbggrr)
{
    m_statusHeldTicks = 0;
    SetTextColour(Status, bbggrr);
    Status->setText(text);
}

void ConnectionWindow::ShowTransferControls(bool visible)
{
    i12->setVisible(visible);
    tAcc->setVisible(visible);
    Label3->setVisible(visible);
}

void ConnectionWindow::Connect_Now()
{
    const ConnectAttempt attempt = ::Connect_Now(m_state, m_state.trace, txtTarget->text().toStdString());
    switch (attempt.outcome) {
    case ConnectOutcome::AlreadyConnected:
        ShowMessage(m_session, "Already Connected",
                   "You are already connected to a computer on the password cracker. Please wait until "
                   "that operation is complete.", MessageMode::Modeless);
        return;
    case ConnectOutcome::UnableToConnect:
        ShowMessage(m_session, "Unable to Connect", "Check you are using the correct IP Address or hostname", MessageMode::Modeless);
        return;
    default:
        break;
    }
    txtTarget->setText(QString::fromStdString(attempt.targetText));
    switch (attempt.outcome) {
    case ConnectOutcome::ShutDown:
        Status->setText("Server Not Responding (Offline or Shut Down)");
        return;
    case ConnectOutcome::UnknownTarget:
        SetStatus("Unable to Connect - Unknown Target", StateColour);
        tmrx.start();
        return;
    case ConnectOutcome::NoPassword:
        return;
    default:
        break;
    }

    m_connectTarget = attempt.target;
    lblMoney->setText("$" + QString::number(m_connectTarget.money));
    ShowFitted(lblIP, "Account Balance: " + QString::fromStdString(m_connectTarget.ip), {8.25, 7.5, 6.75}, true);
    m_connectedIp = m_connectTarget.ip;
    m_connectedHost = m_connectTarget.hostname;
    // A pending "Not Connected" from an earlier unknown target must not overwrite this line.
    tmrx.stop();
    SetStatus("Connected to " + QString::fromStdString(m_connectTarget.ip), StateColour);
    Image7->hide();
    tmrError.stop();
    Image9->show();
    Label2->hide();
    PassBox->show();
    PassBox->raise();
    MoneyBox->hide();
    tpass->setFocus(Qt::OtherFocusReason);
}

void ConnectionWindow::CheckPass()
{
    if (PasswordAttemptStartsTrace(m_state.trace))
        StartTrace(m_state.trace, m_connectTarget, ConnectionTraceToken, TraceKind::Connection);

    if (::CheckPass(m_connectTarget, tpass->text().toStdString())) {
        const bool hasFiles = m_connectTarget.fileCount != 0;
        l2->setVisible(hasFiles);
        f2->setVisible(hasFiles);
        connectedNow(m_state.quickList, m_connectTarget.ip);
        PassBox->hide();
        Box->show();
        return;
    }
    Label2->show();
    ErrorINIT();
}

void ConnectionWindow::ErrorINIT()
{
    tpass->clear();
    tpass->setFocus(Qt::OtherFocusReason);
    m_errorBlink = 1;
    tmrError.start();
}

void ConnectionWindow::tmrError_Timer()
{
    ++m_errorBlink;
    if (m_errorBlink > LastErrorBlink)
        tmrError.stop();
    Label2->setVisible(!Label2->isVisible());
}

void ConnectionWindow::BankBalance_Click()
{
    ShowTransferControls(false);
    MoneyBox->show();
    MoneyBox->raise();
}

void ConnectionWindow::ShowTransfer_Click()
{
    ShowTransferControls(true);
}

void ConnectionWindow::Back_Click()
{
    ShowTransferControls(false);
    MoneyBox->hide();
}

void ConnectionWindow::Transfer_Click()
{
    const QString code = tAcc->text();
    switch (CheckTransfer(m_connectTarget, code.toStdString())) {
    case TransferRefusal::InvalidAccount:
        ShowMessage(m_session, "Invalid Account",
                   "The Bank Code you entered (" + code
                       + ") is not recognized by our system. You can check your Bank Code at the bottom "
                         "of the screen.", MessageMode::Modeless);
        return;
    case TransferRefusal::AccountEmpty:
        ShowMessage(m_session, "Account Empty", "There is no money here to transfer.", MessageMode::Modeless);
        return;
    case TransferRefusal::None:
        break;
    }
    lblMoney->setText("Transferring...");
    TransferNOW();
}

void ConnectionWindow::TransferNOW()
{
    tmrOK.start();
    if (::TransferNOW(m_state, m_connectTarget) == CrackedOutcome::ReachedElite)
        m_session.queueWinSequence();
}

void ConnectionWindow::tmrOK_Timer()
{
    tmrOK.stop();
    SetStatus("Transfer Complete", StateColour);
    m_statusHeldTicks = CompletedLineTicks;
    lblMoney->setText("$" + QString::number(m_connectTarget.money));
    MoneyBox->hide();
}

void ConnectionWindow::Files_Click()
{
    if (auto* browser = m_session.openToolWindow<FileBrowser>()) {
        browser->raise();
        browser->InitSet();
        return;
    }
    auto* browser = new FileBrowser(m_session, m_connectTarget, parentWidget());
    browser->show();
}

void ConnectionWindow::ShutDown_Click()
{
    Disconnect();
    ShutDownServer(m_state, m_connectedIp, m_connectedHost);
    SetStatus("Server has been shut down and is no longer accessible.", White);
}

void ConnectionWindow::Disconnect()
{
    PassBox->hide();
    tpass->clear();
    MoneyBox->hide();
    Image9->hide();
    StopTrace(m_state.trace, ConnectionTraceToken);
    Image7->show();
    CloseFileBrowser();
    Box->hide();
    SetStatus("Not Connected", StateColour);
}

void ConnectionWindow::CloseFileBrowser()
{
    if (auto* browser = m_session.openToolWindow<FileBrowser>())
        browser->close();
}

void ConnectionWindow::StepTarget(int step)
{
    if (const std::optional<std::string> entry = StepQuickList(m_state.quickList, m_listIndex, step))
        txtTarget->setText(QString::fromStdString(*entry));
}

void ConnectionWindow::traceTick()
{
    if (m_statusHeldTicks > 0) {
        --m_statusHeldTicks;
        return;
    }
    const TraceState& trace = m_state.trace;
    if (trace.traceActive && trace.traceKind == TraceKind::Connection)
        SetStatus(QStringLiteral("You are being traced... (%1)").arg(trace.traceSeconds), TracedColour);
}

void ConnectionWindow::tmrx_Timer()
{
    tmrx.stop();
    SetStatus("Not Connected", StateColour);
}

bool ConnectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTarget && event->type() == QEvent::FocusIn
        && ToLowerAscii(Trim(txtTarget->text().toStdString())) == "enter target")
        txtTarget->clear();
    return ToolWindow::eventFilter(watched, event);
}

void ConnectionWindow::closeEvent(QCloseEvent* event)
{
    if (!isClosed()) {
        tmrTrace.stop();
        tmrx.stop();
        tmrError.stop();
        tmrOK.stop();
        StopTrace(m_state.trace, ConnectionTraceToken);
    }
    ToolWindow::closeEvent(event);
}

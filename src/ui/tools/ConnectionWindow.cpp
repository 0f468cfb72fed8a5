// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/ConnectionWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include "platform/GameFont.h"
#include "platform/LabelFit.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/tools/ToolTarget.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/tools/FileBrowser.h"
#include "ui/tools/ToolControls.h"

namespace {

// The trace timer's period. It also sets the unit of m_statusHeldTicks, so CompletedLineTicks is
// 2000 / 100 = 20 ticks, or two seconds.
constexpr int CountdownMs = 100;
constexpr int UnknownTargetMs = 4000;
constexpr int ErrorBlinkMs = 400;
constexpr int TransferDelayMs = 1400;
// Countdown ticks the "Transfer Complete" line stays before the countdown takes the line back.
constexpr int CompletedLineTicks = 2000 / CountdownMs;
// The blink counter starts at 1 and the timer stops once it passes this value. That gives five
// toggles at 400 ms each, about two seconds of blinking.
constexpr int LastErrorBlink = 5;

// These colour constants go straight to SetTextColour through setStatus and Label, in the same
// order as its bbggrr parameter.
constexpr std::uint32_t WhiteColour = 0x00FFFFFF;
constexpr std::uint32_t StateColour = 0x00EE6A3E;
constexpr std::uint32_t TracedColour = 0x000000FF;
constexpr std::uint32_t MenuColour = 0x0037A247;

// The options enable the close-all timer and tool-menu closing, so closing every window or
// reopening from the menu also ends up in closeEvent below.
ToolWindowOptions ConnectOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("ConnectionWindow", "Connect...");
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
    // Keeps the owning window so each paint can borrow its background picture.
    explicit CoverPanel(FloatingWindow* window) : QWidget(window), m_window(window) {}

protected:
    // Paints black, then the slice of the window background at the panel's own place (geometry()
    // is in window coordinates). The panel looks like bare window while hiding every sibling below
    // it. With no background it stays black.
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

// Every panel starts hidden. connectToTarget, tryPassword and showBalance decide when each one
// appears.
QWidget* Panel(FloatingWindow* parent, const char* name, const QRect& place)
{
    auto* panel = new CoverPanel(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->hide();
    return panel;
}

// Default alignment is left and vertically centred. The label takes its colour through
// SetTextColour rather than from the font.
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

// The controls are built before any timer is connected, because every tick handler touches labels
// and panels that must already exist.
ConnectionWindow::ConnectionWindow(GameSession& session, QWidget* screen) : ToolWindow(session, ConnectOptions(), screen)
{
    setObjectName("ConnectionWindow");
    buildControls();

    // Only the trace timer runs from the start, every 100 ms for the window's whole life. The
    // other three timers start on demand.
    m_traceTimer.setInterval(CountdownMs);
    connect(&m_traceTimer, &QTimer::timeout, this, &ConnectionWindow::traceTick);
    m_traceTimer.start();
    // One-shot in effect: unknownTargetTick stops the timer before it writes, so "Not Connected"
    // comes back once, 4000 ms after an unknown target.
    m_unknownTargetTimer.setInterval(UnknownTargetMs);
    connect(&m_unknownTargetTimer, &QTimer::timeout, this, &ConnectionWindow::unknownTargetTick);
    m_errorBlinkTimer.setInterval(ErrorBlinkMs);
    connect(&m_errorBlinkTimer, &QTimer::timeout, this, &ConnectionWindow::errorBlinkTick);
    m_transferTimer.setInterval(TransferDelayMs);
    connect(&m_transferTimer, &QTimer::timeout, this, &ConnectionWindow::transferTick);
}

ConnectionWindow::~ConnectionWindow() = default;

// Moves the inherited chrome to this window's layout, then adds the target row, the buttons, the
// status line and the three panels.
void ConnectionWindow::buildControls()
{
    m_heading->setGeometry(TwipRect(360, 120, 3255, 255));
    m_closeButton->setGeometry(TwipRect(3720, 3600, 825, 300));
    m_closeCross->setGeometry(TwipRect(4960, 165, 135, 150));
    m_closeHotArea->setGeometry(TwipRect(4800, 0, 435, 495));

    m_targetBox = MakeTargetBox(this, TwipRect(600, 600, 2655, 285));
    m_targetBox->setStyleSheet(QStringLiteral("background: black; color: %1; border: 1px solid #303030;")
                                   .arg(BgrColour(0x006DE7AA).name()));
    // The filter lets eventFilter clear the placeholder text when the box gets focus.
    m_targetBox->installEventFilter(this);
    connect(m_targetBox, &QLineEdit::returnPressed, this, &ConnectionWindow::connectToTarget);

    // The arrows walk the quick list through m_listIndex. Pressing Return in the box and CONNECT
    // both lead to connectToTarget.
    m_backButton = MakeListArrow(this, ArrowDirection::Left, TwipRect(240, 600, 270, 255));
    connect(m_backButton, &PictureButton::clicked, this, [this] { stepTarget(ListStep::Back); });
    m_onButton = MakeListArrow(this, ArrowDirection::Right, TwipRect(3240, 600, 270, 255));
    connect(m_onButton, &PictureButton::clicked, this, [this] { stepTarget(ListStep::On); });

    m_connectButton = new PictureButton(tr("CONNECT"), this);
    m_connectButton->setObjectName("connectButton");
    m_connectButton->setGeometry(TwipRect(3720, 600, 1350, 375));
    connect(m_connectButton, &PictureButton::clicked, this, &ConnectionWindow::connectToTarget);

    // Shares the exact geometry of CONNECT. The two are swapped in place by hiding one and showing
    // the other, so only one is ever visible.
    m_disconnectButton = new PictureButton(tr("DISCONNECT"), this);
    m_disconnectButton->setObjectName("disconnectButton");
    m_disconnectButton->setGeometry(TwipRect(3720, 600, 1350, 375));
    m_disconnectButton->hide();
    connect(m_disconnectButton, &PictureButton::clicked, this, &ConnectionWindow::disconnectFromServer);

    m_statusLabel = Label(this, tr("Not Connected"), TwipRect(120, 4200, 5055, 255), GameFont(8.25), WhiteColour,
                          Qt::AlignCenter);
    m_statusLabel->setObjectName("statusLabel");

    // Stacking: the money panel lies over the connected menu, the password panel over both.
    buildMenuPanel();
    buildMoneyPanel();
    buildPasswordPanel();

    // Later siblings paint over earlier ones, so the panels would cover the chrome. Raising the
    // close button, cross and hot area keeps them clickable above any open panel.
    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

void ConnectionWindow::buildPasswordPanel()
{
    m_passwordPanel = Panel(this, "passwordPanel", TwipRect(240, 1440, 3330, 2415));

    QLabel* caption =
        Label(m_passwordPanel, tr("Enter Password"), TwipRect(0, 840, 3330, 255), GameFont(8.25, true), WhiteColour);
    // Indents the caption by 120 twips, converted to pixels.
    caption->setIndent(TwipsToPixels(120));

    m_passwordBox = new QLineEdit(m_passwordPanel);
    m_passwordBox->setObjectName("passwordBox");
    // The buddy sends the caption's focus to the password box.
    caption->setBuddy(m_passwordBox);
    m_passwordBox->setGeometry(TwipRect(120, 1100, 1935, 310));
    // Caps typed input at 50 characters. Return here and LOGIN both call tryPassword.
    m_passwordBox->setMaxLength(50);
    m_passwordBox->setFont(GameFont(12));
    m_passwordBox->setStyleSheet(QStringLiteral("background: %1; color: white; border: 1px solid #3a3a3a;")
                                     .arg(BgrColour(0x00272727).name()));
    connect(m_passwordBox, &QLineEdit::returnPressed, this, &ConnectionWindow::tryPassword);

    m_loginButton = new PictureButton(tr("LOGIN"), m_passwordPanel);
    m_loginButton->setObjectName("loginButton");
    m_loginButton->setGeometry(TwipRect(2160, 1080, 1095, 345));
    connect(m_loginButton, &PictureButton::clicked, this, &ConnectionWindow::tryPassword);

    // Across the whole panel, in the largest size that fits it.
    m_passwordError = Label(m_passwordPanel, "", TwipRect(0, 1560, 3330, 735), GameFont(14.25, true), 0x000000FF,
                            Qt::AlignCenter);
    // The text is fitted once, here, at the first size from 14.25, 12 and 9.75 that fits. The
    // label then stays hidden until a wrong password.
    ShowFitted(m_passwordError, tr("PASSWORD ERROR"), {14.25, 12.0, 9.75}, true);
    m_passwordError->setObjectName("passwordError");
    m_passwordError->hide();
}

void ConnectionWindow::buildMenuPanel()
{
    m_menuPanel = Panel(this, "menuPanel", TwipRect(240, 1200, 3255, 2775));
    Label(m_menuPanel, tr("CONNECTED"), TwipRect(1320, 0, 1815, 255), GameFont(8.25, true), WhiteColour);

    const QPixmap entryPicture = LoadPicture(m_state.paths.assetFile("m-15.imz"));
    // Captures by reference and takes the member pointers by reference, so each call sets both the
    // icon and label members it is given.
    auto entry = [&](int top, const QString& caption, const QString& name, PictureButton*& image, ClickLabel*& label) {
        image = new PictureButton(m_menuPanel);
        image->setObjectName(name + "Icon");
        image->setGeometry(TwipRect(120, top, 480, 480));
        image->setPicture(entryPicture);
        image->setPressedOffset(false);
        // The line beside it is the same choice for the keyboard.
        image->setAccessibleName(caption);
        // The icon never takes focus. Its ClickLabel is connected to the same slot, so clicking
        // either one does the same thing.
        image->setFocusPolicy(Qt::NoFocus);
        label = new ClickLabel(caption, m_menuPanel);
        label->setObjectName(name + "Entry");
        label->setGeometry(TwipRect(720, top + 60, 2400, 375));
        label->setFont(GameFont(14.25));
        SetTextColour(label, MenuColour);
    };
    entry(360, tr("Bank Balance"), "balance", m_balanceIcon, m_balanceEntry);
    entry(960, tr("Files"), "files", m_filesIcon, m_filesEntry);
    // Shut Down sits at 2160 twips, leaving the 1560 row free for the inert Admin Logs entry added
    // below.
    entry(2160, tr("Shut Down"), "shutDown", m_shutDownIcon, m_shutDownEntry);
    connect(m_balanceIcon, &PictureButton::clicked, this, &ConnectionWindow::showBalance);
    connect(m_balanceEntry, &ClickLabel::clicked, this, &ConnectionWindow::showBalance);
    connect(m_filesIcon, &PictureButton::clicked, this, &ConnectionWindow::openFiles);
    connect(m_filesEntry, &ClickLabel::clicked, this, &ConnectionWindow::openFiles);
    connect(m_shutDownIcon, &PictureButton::clicked, this, &ConnectionWindow::shutDownServer);
    connect(m_shutDownEntry, &ClickLabel::clicked, this, &ConnectionWindow::shutDownServer);

    // "Admin Logs" is shown greyed and does nothing.
    auto* adminIcon = new QLabel(m_menuPanel);
    adminIcon->setGeometry(TwipRect(120, 1560, 480, 480));
    // A plain QLabel, not a button, so it has no click to connect. The picture is scaled to the
    // 480-twip square, or left empty if it did not load.
    adminIcon->setPixmap(entryPicture.isNull() ? QPixmap()
                                               : entryPicture.scaled(adminIcon->size(), Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation));
    adminIcon->setEnabled(false);
    Label(m_menuPanel, tr("Admin Logs"), TwipRect(720, 1620, 2400, 375), GameFont(14.25), 0x00808080);
}

void ConnectionWindow::buildMoneyPanel()
{
    m_moneyPanel = Panel(this, "moneyPanel", TwipRect(240, 1200, 3255, 2820));
    // Starts with an empty address. connectToTarget fits the real address into this heading once a
    // target is chosen.
    m_balanceHeading = Label(m_moneyPanel, tr("Account Balance: %1").arg(QString()), TwipRect(0, 960, 3255, 255), GameFont(8.25, true),
                             0x0000C000, Qt::AlignCenter);
    m_balanceHeading->setObjectName("balanceHeading");
    m_balanceLabel = Label(m_moneyPanel, "$0", TwipRect(0, 1200, 3255, 375), GameFont(14.25), WhiteColour, Qt::AlignCenter);
    m_balanceLabel->setObjectName("balanceLabel");

    m_transferButton = new PictureButton(tr("TRANSFER"), m_moneyPanel);
    m_transferButton->setObjectName("transferButton");
    m_transferButton->setGeometry(TwipRect(120, 1680, 1410, 450));
    connect(m_transferButton, &PictureButton::clicked, this, &ConnectionWindow::openTransfer);

    m_toCaption = Label(m_moneyPanel, tr("to"), TwipRect(1800, 1680, 600, 240), GameFont(8.25), WhiteColour);
    m_toCaption->setObjectName("toCaption");

    // Prefilled with BankCode and limited to 6 characters. transferMoney hands the text, edited or
    // not, to CheckTransfer.
    m_bankCodeBox = new QLineEdit(QString::fromUtf8(BankCode.data(), static_cast<int>(BankCode.size())), m_moneyPanel);
    m_bankCodeBox->setObjectName("bankCodeBox");
    m_bankCodeBox->setAccessibleName(tr("Bank code"));
    m_bankCodeBox->setGeometry(TwipRect(1800, 1920, 1215, 240));
    m_bankCodeBox->setMaxLength(6);
    m_bankCodeBox->setFont(GameFont(12, true));
    m_bankCodeBox->setStyleSheet(QStringLiteral("background: black; color: %1; border: none; padding: 0px;")
                                     .arg(BgrColour(0x0000C000).name()));

    m_sendButton = new PictureButton(tr("SEND"), m_moneyPanel);
    m_sendButton->setObjectName("sendButton");
    m_sendButton->setGeometry(TwipRect(1680, 2280, 1410, 450));
    connect(m_sendButton, &PictureButton::clicked, this, &ConnectionWindow::transferMoney);

    m_moneyBackButton = new PictureButton(tr("BACK"), m_moneyPanel);
    m_moneyBackButton->setObjectName("moneyBackButton");
    m_moneyBackButton->setGeometry(TwipRect(120, 2280, 1410, 450));
    connect(m_moneyBackButton, &PictureButton::clicked, this, &ConnectionWindow::closeBalance);

    // The SEND row stays hidden until TRANSFER is pressed. showBalance and closeBalance hide it
    // again.
    setTransferControlsVisible(false);
}

// Every status write through here zeroes m_statusHeldTicks, which cancels any held "Transfer
// Complete". A hold must therefore be set after the call, as transferTick does.
void ConnectionWindow::setStatus(const QString& text, std::uint32_t bbggrr)
{
    m_statusHeldTicks = 0;
    SetTextColour(m_statusLabel, bbggrr);
    m_statusLabel->setText(text);
}

void ConnectionWindow::setTransferControlsVisible(bool visible)
{
    m_sendButton->setVisible(visible);
    m_bankCodeBox->setVisible(visible);
    m_toCaption->setVisible(visible);
}

// Two switches. The first handles refusals that leave the typed text alone. After it, the box
// shows attempt.targetText, and the second switch handles the outcomes that stop short of a
// password prompt.
void ConnectionWindow::connectToTarget()
{
    const ConnectAttempt attempt = AttemptConnection(m_state, m_state.trace, m_targetBox->text().toStdString());
    switch (attempt.outcome) {
    // Both refusals show a modeless message and leave the panels and status line as they were.
    case ConnectOutcome::AlreadyConnected:
        ShowMessage(m_session, tr("Already Connected"),
                    tr("You are already connected to a computer on the password cracker. Please wait until "
                       "that operation is complete."),
                    MessageMode::Modeless);
        return;
    case ConnectOutcome::UnableToConnect:
        ShowMessage(m_session, tr("Unable to Connect"), tr("Check you are using the correct IP Address or hostname"),
                    MessageMode::Modeless);
        return;
    default:
        break;
    }
    // Written before the second switch, so shut-down, unknown and no-password targets also get the
    // text the attempt returned.
    m_targetBox->setText(QString::fromStdString(attempt.targetText));
    switch (attempt.outcome) {
    // Writes the text directly instead of through setStatus. The line keeps its current colour and
    // any held tick count.
    case ConnectOutcome::ShutDown:
        m_statusLabel->setText(tr("Server Not Responding (Offline or Shut Down)"));
        return;
    // The 4000 ms timer later puts back "Not Connected" unless a successful connect stops it
    // first.
    case ConnectOutcome::UnknownTarget:
        setStatus(tr("Unable to Connect - Unknown Target"), StateColour);
        m_unknownTargetTimer.start();
        return;
    // Nothing else changes: no panel opens and the connect button stays.
    case ConnectOutcome::NoPassword:
        return;
    default:
        break;
    }

    // The target copy is kept for the password check, balance, transfer and file browser. The
    // balance heading fits the address at 8.25, 7.5 or 6.75 points, whichever is largest and fits.
    m_connectTarget = attempt.target;
    m_balanceLabel->setText("$" + QString::number(m_connectTarget.money));
    ShowFitted(m_balanceHeading, tr("Account Balance: %1").arg(QString::fromStdString(m_connectTarget.ip)), {8.25, 7.5, 6.75},
               true);
    // Address and host are kept apart from m_connectTarget because shutDownServer uses them after
    // disconnectFromServer has run.
    m_connectedIp = m_connectTarget.ip;
    m_connectedHost = m_connectTarget.hostname;
    // A pending "Not Connected" from an earlier unknown target must not overwrite this line.
    m_unknownTargetTimer.stop();
    setStatus(tr("Connected to %1").arg(QString::fromStdString(m_connectTarget.ip)), StateColour);
    m_connectButton->hide();
    // A blink left running from an earlier wrong password would otherwise keep toggling the error
    // label it hides just below.
    m_errorBlinkTimer.stop();
    m_disconnectButton->show();
    m_passwordError->hide();
    // Raised because the menu panel is not hidden here. After an earlier login, the password panel
    // must cover it.
    m_passwordPanel->show();
    m_passwordPanel->raise();
    m_moneyPanel->hide();
    m_passwordBox->setFocus(Qt::OtherFocusReason);
}

// TryPassword decides against the kept target. Success swaps the password panel for the menu;
// failure shows the error and starts the blink.
void ConnectionWindow::tryPassword()
{
    if (TryPassword(m_state, m_connectTarget, m_passwordBox->text().toStdString())) {
        // The Files row, icon and entry together, appears only for targets OffersFiles accepts,
        // and is re-decided at each login.
        const bool files = OffersFiles(m_connectTarget);
        m_filesEntry->setVisible(files);
        m_filesIcon->setVisible(files);
        m_passwordPanel->hide();
        m_menuPanel->show();
        return;
    }
    m_passwordError->show();
    startErrorBlink();
}

// Clears the box and takes focus back for the next try. Restarting resets the counter to 1, so a
// new wrong password blinks the full five toggles again.
void ConnectionWindow::startErrorBlink()
{
    m_passwordBox->clear();
    m_passwordBox->setFocus(Qt::OtherFocusReason);
    m_errorBlink = 1;
    m_errorBlinkTimer.start();
}

// Counter trace: 2 hides the label, 3 shows it, 4 hides it, 5 shows it, then 6 passes
// LastErrorBlink. The timer stops and this last toggle leaves the error hidden.
void ConnectionWindow::errorBlinkTick()
{
    ++m_errorBlink;
    if (m_errorBlink > LastErrorBlink)
        m_errorBlinkTimer.stop();
    m_passwordError->setVisible(!m_passwordError->isVisible());
}

// Always opens on the plain balance, without the SEND row. Raised above the menu panel, which
// stays shown beneath it.
void ConnectionWindow::showBalance()
{
    setTransferControlsVisible(false);
    m_moneyPanel->show();
    m_moneyPanel->raise();
}

void ConnectionWindow::openTransfer()
{
    setTransferControlsVisible(true);
}

// BACK hides the SEND row as well, so the next showBalance starts without it.
void ConnectionWindow::closeBalance()
{
    setTransferControlsVisible(false);
    m_moneyPanel->hide();
}

// A refusal shows a modeless message and leaves the panel open. Otherwise the transfer runs at
// once, while the displayed result waits for the 1400 ms timer.
void ConnectionWindow::transferMoney()
{
    const QString code = m_bankCodeBox->text();
    switch (CheckTransfer(m_connectTarget, code.toStdString())) {
    case TransferRefusal::InvalidAccount:
        ShowMessage(m_session, tr("Invalid Account"),
                    tr("The Bank Code you entered (%1) is not recognized by our system. You can check your "
                       "Bank Code at the bottom of the screen.")
                        .arg(code),
                    MessageMode::Modeless);
        return;
    case TransferRefusal::AccountEmpty:
        ShowMessage(m_session, tr("Account Empty"), tr("There is no money here to transfer."), MessageMode::Modeless);
        return;
    case TransferRefusal::None:
        break;
    }
    // This placeholder text stays until transferTick rewrites the label.
    m_balanceLabel->setText(tr("Transferring..."));
    m_transferTimer.start();
    // TransferServerMoney has already changed the state by the time the timer fires. Reaching
    // elite only queues the win sequence; this window carries on as usual.
    if (TransferServerMoney(m_state, m_connectTarget) == CrackedOutcome::ReachedElite)
        m_session.queueWinSequence();
}

// Stops the timer so the transfer result is shown once, then closes the money panel over the menu.
void ConnectionWindow::transferTick()
{
    m_transferTimer.stop();
    setStatus(tr("Transfer Complete"), StateColour);
    // Set after setStatus, which would zero it. traceTick then skips 20 ticks, so a running trace
    // leaves this line alone for two seconds.
    m_statusHeldTicks = CompletedLineTicks;
    // Reads m_connectTarget.money again for the figure shown after the transfer.
    m_balanceLabel->setText("$" + QString::number(m_connectTarget.money));
    m_moneyPanel->hide();
}

// When the session returns an open FileBrowser, it is raised and laid out again instead of a
// second one being created. A new browser gets the current target and this window's parent.
void ConnectionWindow::openFiles()
{
    if (auto* browser = m_session.openToolWindow<FileBrowser>()) {
        browser->raise();
        browser->layOut();
        return;
    }
    auto* browser = new FileBrowser(m_session, m_connectTarget, parentWidget());
    browser->show();
}

void ConnectionWindow::shutDownServer()
{
    // Disconnecting first stops the trace, hides every panel and closes the file browser. The
    // stored address and host still name the server to shut down.
    disconnectFromServer();
    ShutDownServer(m_state, m_connectedIp, m_connectedHost);
    // Written last so it replaces the "Not Connected" that disconnectFromServer just set.
    setStatus(tr("Server has been shut down and is no longer accessible."), WhiteColour);
}

// Returns the window to its unconnected look and ends the connection trace under
// ConnectionTraceToken. m_connectTarget is left as it is.
void ConnectionWindow::disconnectFromServer()
{
    m_passwordPanel->hide();
    m_passwordBox->clear();
    m_moneyPanel->hide();
    m_disconnectButton->hide();
    StopTrace(m_state, ConnectionTraceToken);
    m_connectButton->show();
    closeFileBrowser();
    m_menuPanel->hide();
    setStatus(tr("Not Connected"), StateColour);
}

void ConnectionWindow::closeFileBrowser()
{
    if (auto* browser = m_session.openToolWindow<FileBrowser>())
        browser->close();
}

// StepQuickList moves m_listIndex. With no entry to step to, the box keeps its text.
void ConnectionWindow::stepTarget(ListStep step)
{
    if (const std::optional<std::string> entry = StepQuickList(m_state.quickList, m_listIndex, step))
        m_targetBox->setText(QString::fromStdString(*entry));
}

// Runs every 100 ms. A held line counts down first. After that, only an active connection trace
// writes the line, with its remaining seconds, so other lines stay put while no trace runs.
void ConnectionWindow::traceTick()
{
    if (m_statusHeldTicks > 0) {
        --m_statusHeldTicks;
        return;
    }
    const TraceState& trace = m_state.trace;
    if (trace.traceActive && trace.traceKind == TraceKind::Connection)
        setStatus(tr("You are being traced... (%1)").arg(trace.traceSeconds), TracedColour);
}

// Stops itself first, so a single unknown target resets the line only once.
void ConnectionWindow::unknownTargetTick()
{
    m_unknownTargetTimer.stop();
    setStatus(tr("Not Connected"), StateColour);
}

// Clears the box only on focus-in while it still shows the placeholder, so text the user typed is
// kept. The event always goes on to ToolWindow.
bool ConnectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_targetBox && event->type() == QEvent::FocusIn
        && ShowsTargetPlaceholder(m_targetBox))
        m_targetBox->clear();
    return ToolWindow::eventFilter(watched, event);
}

void ConnectionWindow::closeEvent(QCloseEvent* event)
{
    // Only the first close stops the four timers and the connection trace. A repeat close skips
    // this, but still passes through ToolWindow::closeEvent.
    if (!isClosed()) {
        m_traceTimer.stop();
        m_unknownTargetTimer.stop();
        m_errorBlinkTimer.stop();
        m_transferTimer.stop();
        StopTrace(m_state, ConnectionTraceToken);
    }
    ToolWindow::closeEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/LookupWindow.h"

#include <array>

#include <QCoreApplication>

#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "rules/tools/Lookup.h"
#include "rules/tools/ToolTarget.h"
#include "ui/common/MessageBox.h"
#include "ui/tools/ToolControls.h"

namespace {

// Text colour of the target box; captions use the brighter green below.
constexpr std::uint32_t TargetGreen = 0x0000C000;
constexpr std::uint32_t CaptionGreen = 0x0000FF00;

ToolWindowOptions LookupOptions(LookupKind kind)
{
    ToolWindowOptions options;
    options.heading = kind == LookupKind::Basic ? QCoreApplication::translate("LookupWindow", "Basic Lookup")
                                                : QCoreApplication::translate("LookupWindow", "Advanced IP Lookup");
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// m_kind is set in the initializer list before buildControls, which reads it to pick each row's
// starting text.
LookupWindow::LookupWindow(GameSession& session, LookupKind kind, QWidget* screen)
    : ToolWindow(session, LookupOptions(kind), screen), m_kind(kind)
{
    setWindowTitle("Corvexis Hacker");
    buildControls();
}

void LookupWindow::buildControls()
{
    // Moves the heading that ToolWindow supplies to this window's layout.
    m_heading->setGeometry(TwipRect(360, 120, 2895, 255));

    m_targetBox = MakeTargetBox(this, TwipRect(360, 600, 3015, 285));
    m_targetBox->setFrame(false);
    m_targetBox->setStyleSheet(
        QStringLiteral("QLineEdit { background: black; color: %1; border: none; }").arg(BgrColour(TargetGreen).name()));

    m_backButton = MakeListArrow(this, ArrowDirection::Left, TwipRect(120, 600, 270, 255));
    connect(m_backButton, &PictureButton::clicked, this, [this] { stepTarget(ListStep::Back); });
    m_onButton = MakeListArrow(this, ArrowDirection::Right, TwipRect(3360, 600, 270, 255));
    connect(m_onButton, &PictureButton::clicked, this, [this] { stepTarget(ListStep::On); });

    m_lookupButton = new PictureButton(tr("LOOKUP"), this);
    m_lookupButton->setObjectName("lookupButton");
    m_lookupButton->setGeometry(TwipRect(2280, 960, 1350, 375));
    connect(m_lookupButton, &PictureButton::clicked, this, &LookupWindow::lookUp);

    // Hidden until a lookup finds a server. A failed match hides it again.
    m_resultBox = new QFrame(this);
    m_resultBox->setObjectName("resultBox");
    m_resultBox->setGeometry(TwipRect(260, 1440, 3375, 1335));
    m_resultBox->setStyleSheet("QFrame#resultBox { background: black; }");
    m_resultBox->hide();

    // Five rows: a green caption on the left, the value right-aligned in white. The basic lookup
    // never fills money and files, so their values keep "Unknown".
    const bool basic = m_kind == LookupKind::Basic;
    // designText is what a value shows before any lookup. In the advanced kind every value starts
    // as its own caption. In the basic kind the host name starts as "hostname" and money and files
    // as "Unknown", which lookUp never replaces. value points at the member the loop fills.
    const struct {
        QString caption;
        const char* name;
        QString designText;
        QLabel** value;
    } rows[] = {
        {tr("IP Address:"), "addressValue", tr("IP Address:"), &m_addressValue},
        {tr("Hostname:"), "hostnameValue", basic ? tr("hostname") : tr("Hostname:"), &m_hostnameValue},
        {tr("Money:"), "moneyValue", basic ? tr("Unknown") : tr("Money:"), &m_moneyValue},
        {tr("Tracetime:"), "traceTimeValue", tr("Tracetime:"), &m_traceTimeValue},
        {tr("Files:"), "fileCountValue", basic ? tr("Unknown") : tr("Files:"), &m_fileCountValue},
    };
    // Rows sit 255 twips apart from a top of 60: 60, 315, 570, 825, 1080. The last one ends at
    // 1335, the height of the result box.
    int top = 60;
    for (const auto& row : rows) {
        auto* caption = new QLabel(row.caption, m_resultBox);
        caption->setGeometry(TwipRect(120, top, 1215, 255));
        caption->setFont(GameFont(8.25, true));
        SetTextColour(caption, CaptionGreen);
        auto* value = new QLabel(row.designText, m_resultBox);
        value->setObjectName(row.name);
        value->setGeometry(TwipRect(1335, top, 1920, 255));
        value->setFont(GameFont(8.25));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetTextColour(value, 0x00FFFFFF);
        *row.value = value;
        top += 255;
    }

    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

// Modeless, so the player can keep typing in the lookup while the message is open.
void LookupWindow::showUnableToConnect()
{
    ShowMessage(m_session, tr("Unable to Connect"), tr("Check you are using the correct IP Address or hostname"),
                MessageMode::Modeless);
}

void LookupWindow::lookUp()
{
    const LookupResult result = LookUpTarget(m_state, m_targetBox->text().toStdString());
    // An empty target leaves both the box and any earlier result as they were.
    if (result.outcome == LookupOutcome::EmptyTarget) {
        showUnableToConnect();
        return;
    }
    // The box takes the target text that LookUpTarget returns, on a miss as well as on a match.
    m_targetBox->setText(FromStd(result.targetText));
    if (result.outcome == LookupOutcome::NoMatch) {
        m_resultBox->hide();
        showUnableToConnect();
        return;
    }
    const ServerRecord& server = result.server;
    m_addressValue->setText(FromStd(server.ip));
    m_hostnameValue->setText(FromStd(server.hostname));
    m_traceTimeValue->setText(QString::number(server.traceTime));
    // The basic kind never writes money and files, so their labels keep the "Unknown" set in
    // buildControls.
    if (m_kind == LookupKind::Advanced) {
        m_moneyValue->setText(QString::number(server.money));
        m_fileCountValue->setText(QString::number(server.fileCount));
    }
    m_resultBox->show();
}

void LookupWindow::stepTarget(ListStep step)
{
    // The box changes only when StepQuickList returns an entry. Otherwise it keeps the typed text.
    if (const std::optional<std::string> entry = StepQuickList(m_state.quickList, m_listIndex, step))
        m_targetBox->setText(FromStd(*entry));
}

void LookupWindow::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    // Typing goes to the target box and replaces what it shows.
    m_targetBox->setFocus(Qt::OtherFocusReason);
    m_targetBox->selectAll();
}

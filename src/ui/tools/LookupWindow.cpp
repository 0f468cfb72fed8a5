#include "ui/tools/LookupWindow.h"

#include <array>

#include "core/Text.h"
#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "rules/tools/Lookup.h"
#include "rules/tools/ToolTarget.h"
#include "ui/common/MessageBox.h"
#include "ui/tools/ToolControls.h"

namespace {

constexpr std::uint32_t TargetGreen = 0x0000C000;
constexpr std::uint32_t CaptionGreen = 0x0000FF00;

ToolWindowOptions LookupOptions(LookupKind kind)
{
    ToolWindowOptions options;
    options.heading = kind == LookupKind::Basic ? "Basic Lookup" : "Advanced IP Lookup";
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

LookupWindow::LookupWindow(GameSession& session, LookupKind kind, QWidget* screen)
    : ToolWindow(session, LookupOptions(kind), screen), m_kind(kind)
{
    setWindowTitle("Corvexis Hacker");
    BuildControls();
}

void LookupWindow::BuildControls()
{
    m_heading->setGeometry(TwipRect(360, 120, 2895, 255));

    txtTarget = MakeTargetBox(this, TwipRect(360, 600, 3015, 285));
    txtTarget->setFrame(false);
    txtTarget->setStyleSheet(
        QStringLiteral("QLineEdit { background: black; color: %1; border: none; }").arg(VbColor(TargetGreen).name()));

    lo = MakeListArrow(this, ArrowDirection::Left, TwipRect(120, 600, 270, 255));
    connect(lo, &PictureButton::clicked, this, [this] { StepTarget(ListStep::Back); });
    ko = MakeListArrow(this, ArrowDirection::Right, TwipRect(3360, 600, 270, 255));
    connect(ko, &PictureButton::clicked, this, [this] { StepTarget(ListStep::On); });

    Image7 = new PictureButton("LOOKUP", this);
    Image7->setObjectName("Image7");
    Image7->setGeometry(TwipRect(2280, 960, 1350, 375));
    connect(Image7, &PictureButton::clicked, this, &LookupWindow::LookITUP);

    Box = new QFrame(this);
    Box->setObjectName("Box");
    Box->setGeometry(TwipRect(260, 1440, 3375, 1335));
    Box->setStyleSheet("QFrame#Box { background: black; }");
    Box->hide();

    // Five rows: a green caption on the left, the value right-aligned in white. The basic lookup
    // never fills money and files, so their values keep "Unknown".
    const bool basic = m_kind == LookupKind::Basic;
    const struct {
        const char* caption;
        const char* name;
        const char* designText;
        QLabel** value;
    } rows[] = {
        {"IP Address:", "lIPAddress", "IP Address:", &lIPAddress},
        {"Hostname:", "lHostname", basic ? "hostname" : "Hostname:", &lHostname},
        {"Money:", "lMoney", basic ? "Unknown" : "Money:", &lMoney},
        {"Tracetime:", "lTracetime", "Tracetime:", &lTracetime},
        {"Files:", "lFilecount", basic ? "Unknown" : "Files:", &lFilecount},
    };
    int top = 60;
    for (const auto& row : rows) {
        auto* caption = new QLabel(row.caption, Box);
        caption->setGeometry(TwipRect(120, top, 1215, 255));
        caption->setFont(GameFont(8.25, true));
        SetTextColour(caption, CaptionGreen);
        auto* value = new QLabel(row.designText, Box);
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

void LookupWindow::UnableToConnect()
{
    ShowMessage(m_session, "Unable to Connect", "Check you are using the correct IP Address or hostname", MessageMode::Modeless);
}

void LookupWindow::LookITUP()
{
    const LookupResult result = LookUpTarget(m_state, txtTarget->text().toStdString());
    if (result.outcome == LookupOutcome::EmptyTarget) {
        UnableToConnect();
        return;
    }
    txtTarget->setText(FromStd(result.targetText));
    if (result.outcome == LookupOutcome::NoMatch) {
        Box->hide();
        UnableToConnect();
        return;
    }
    const ServerRecord& server = result.server;
    lIPAddress->setText(FromStd(server.ip));
    lHostname->setText(FromStd(server.hostname));
    lTracetime->setText(QString::number(server.traceTime));
    if (m_kind == LookupKind::Advanced) {
        lMoney->setText(QString::number(server.money));
        lFilecount->setText(QString::number(server.fileCount));
    }
    Box->show();
}

void LookupWindow::StepTarget(ListStep step)
{
    if (const std::optional<std::string> entry = StepQuickList(m_state.quickList, m_listIndex, step))
        txtTarget->setText(FromStd(*entry));
}

void LookupWindow::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    // Typing goes to the target box and replaces what it shows.
    txtTarget->setFocus(Qt::OtherFocusReason);
    txtTarget->selectAll();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/KeyboardControl.h"
#include "ui/control/FigurePanels.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/LabelFit.h"
#include "platform/Twips.h"
#include "rules/game/GameClock.h"
#include "rules/game/NewAgent.h"
#include "ui/control/ControlArt.h"
#include "ui/control/ControlLabel.h"
#include "ui/control/ControlTexts.h"
#include "ui/menu/MenuTexts.h"

namespace {

constexpr int PressedOffset = 20;  // twips right and down while a button is held
// The inside of the Game Status panel the play area's picture draws (752..846 pixels).
constexpr int GameStatusLeft = 11310;
constexpr int GameStatusWidth = 1380;

const QColor Heading(215, 228, 255);
const QColor Caption(140, 172, 235);
const QColor Money(0, 255, 0);

// Every label gets the 8.25 game font, bold or not, and white text unless told otherwise; the
// parent owns and deletes it.
QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& place, bool bold,
              const QColor& colour = QColor(Qt::white))
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(GameFont(8.25, bold));
    SetTextColour(label, colour);
    return label;
}

ControlLabel* MakeFastTimeButton(QWidget* parent, const char* name, int left, FastTimeButton look)
{
    auto* button = new ControlLabel(parent);
    button->setObjectName(name);
    button->setGeometry(TwipRect(left, 10020, 390, 270));
    // The pixmap is drawn for the size setGeometry has just set, so the two calls must keep this
    // order.
    button->setPixmap(FastTimePicture(look, button->size()));
    button->setCursor(Qt::CrossCursor);
    const QPoint home = TwipPointToPixels(left, 10020);
    // Both positions are worked out once in pixels: holding moves the button PressedOffset twips
    // right and down, releasing puts it back home whether or not the mouse ended over it.
    const QPoint held = TwipPointToPixels(left + PressedOffset, 10020 + PressedOffset);
    // Only marks the three roles for extraction; translate below looks the chosen one up under the
    // same context.
    const char* const role = look == FastTimeButton::Normal  ? QT_TRANSLATE_NOOP("FigurePanels", "Normal time")
                             : look == FastTimeButton::Pause ? QT_TRANSLATE_NOOP("FigurePanels", "Pause")
                                                             : QT_TRANSLATE_NOOP("FigurePanels", "Fast time");
    MakeLabelButton(button, QCoreApplication::translate("FigurePanels", role));
    QObject::connect(button, &ControlLabel::pressed, button, [button, held] { button->move(held); });
    // A key press emits released(true) without pressed, so the button only moves to home, where it
    // already stands.
    QObject::connect(button, &ControlLabel::released, button, [button, home] { button->move(home); });
    return button;
}

} // namespace

FigurePanels::FigurePanels(QWidget* playArea)
{
    QWidget* p = playArea;
    Label(p, "playerInfoHeading", tr("Player Information"), TwipRect(4440, 9660, 2400, 255), true, Heading);
    m_agent = Label(p, "agentLabel", tr("Agent"), TwipRect(720, 10420, 3600, 255), true);
    m_email = Label(p, "emailLabel", "", TwipRect(720, 10710, 3600, 255), true);
    // The world's seed, to share, in the free row above the agent: it can be selected and copied.
    m_seed = Label(p, "seedLabel", "", TwipRect(720, 10110, 3600, 255), false, Caption);
    // Selectable by mouse only, so the seed can be copied but not edited.
    m_seed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Placeholder text until showClock writes the real day.
    m_day = Label(p, "dayLabel", "Day 9999", TwipRect(4920, 10080, 2000, 255), true);
    m_location = Label(p, "locationLabel", "", TwipRect(4920, 10380, 2100, 255), true);
    // DejaVu runs wider than the layout's font: a size smaller keeps "Bank Code" clear of the code.
    Label(p, "bankCodeCaption", tr("Bank Code"), TwipRect(4920, 10695, 780, 255), false, Caption)->setFont(GameFont(7.5));
    // A fixed text: no method here changes it, as with the memory figure.
    Label(p, "bankCodeLabel", "482690", TwipRect(5790, 10660, 1000, 255), true, Money);

    Label(p, "systemSpecsHeading", tr("Your System Specs"), TwipRect(7080, 9660, 2400, 255), true, Heading);
    Label(p, "cpuCaption", tr("CPU Speed"), TwipRect(7560, 10080, 950, 255), false, Caption);
    m_cpu = Label(p, "cpuLabel", "", TwipRect(8520, 10080, 1200, 255), true);
    Label(p, "memoryCaption", tr("Memory"), TwipRect(7560, 10380, 800, 255), false, Caption);
    Label(p, "memoryLabel", tr("512 MB"), TwipRect(8400, 10380, 1100, 255), true);
    Label(p, "ownedCaption", tr("Owned"), TwipRect(7560, 10680, 800, 255), false, Caption);
    m_owned = Label(p, "ownedLabel", "0", TwipRect(8400, 10695, 1100, 255), true);

    Label(p, "fastTimeHeading", tr("Fast Time"), TwipRect(9840, 9660, 1400, 255), true, Heading);
    const struct {
        FastTimeButton button;
        const char* name;
        int left;
    } buttons[] = {{FastTimeButton::Normal, "normalTimeButton", 9840},
                   {FastTimeButton::Pause, "pauseButton", 10260},
                   {FastTimeButton::Fast, "fastTimeButton", 10680}};
    for (const auto& [button, name, left] : buttons)
        m_buttons[static_cast<std::size_t>(button)] = MakeFastTimeButton(p, name, left, button);
    // The pause button alone keeps the arrow cursor; the other two keep the cross
    // MakeFastTimeButton gave them.
    fastTimeButton(FastTimeButton::Pause)->setCursor(Qt::ArrowCursor);
    m_normalTimeMark = Label(p, "normalTimeMark", tr("OFF"), TwipRect(9840, 10320, 420, 255), true);
    m_fastTimeMark = Label(p, "fastTimeMark", tr("ON"), TwipRect(10680, 10320, 420, 255), true);
    m_normalTimeMark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_fastTimeMark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Starts in normal time: OFF lit and underlined, ON dimmed.
    showFastTime(false);
    m_time = Label(p, "timeLabel", "00:00 PM", TwipRect(9840, 10680, 1230, 300), true);
    m_time->setFont(GameFont(9.75, true));
    m_time->setAlignment(Qt::AlignCenter);

    Label(p, "gameStatusHeading", tr("Game Status"), TwipRect(11340, 9660, 1800, 255), true, Heading);
    // The rank title spans the Game Status panel, centred: the longest ("Experienced Hacker")
    // needs all of it, in a smaller type.
    m_rank = Label(p, "rankLabel", "", TwipRect(GameStatusLeft, 10035, GameStatusWidth, 255), true);
    m_rank->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label(p, "cashCaption", tr("Cash..."), TwipRect(11760, 10305, 1200, 255), false, Caption);
    // Within its panel: the tutorial box begins right of it.
    m_cash = Label(p, "cashLabel", "$", TwipRect(11340, 10560, 1320, 400), false, Money);
    m_cash->setAlignment(Qt::AlignCenter);
    // Starts at 14.25, the largest of the sizes showScore may fit the cash into.
    m_cash->setFont(GameFont(14.25));

    // A screen reader reads a figure with what it is: the captions stand apart from the figures.
    const struct {
        QLabel* figure;
        QString caption;
    } figures[] = {{m_cpu, tr("CPU Speed")}, {m_owned, tr("Owned")},  {m_time, tr("Time")},
                   {m_day, tr("Day")},       {m_rank, tr("Rank")},    {m_cash, tr("Cash")},
                   {m_location, tr("Location")}, {m_email, tr("E-mail")}};
    // The description names each figure, since its visible caption is a separate label a screen
    // reader does not tie to it.
    for (const auto& [figure, caption] : figures)
        figure->setAccessibleDescription(caption);
}

void FigurePanels::showAgent(const AgentState& agent)
{
    // The codename is trimmed before it goes in; the longer texts go through ShowElided rather
    // than setText.
    ShowElided(m_agent, tr("Agent %1").arg(QString::fromStdString(Trim(agent.codename))));
    m_cpu->setText(tr("%1 Mhz").arg(agent.cpuSpeed));
    ShowElided(m_email, QString::fromStdString(agent.email));
    ShowElided(m_location, QString::fromStdString(agent.location));
    ShowElided(m_seed, tr("Seed %1").arg(SeedCaptionText(agent)));
    // The owned count, cash and rank are set only through showScore, so both paths word them
    // alike.
    showScore(agent);
}

void FigurePanels::showScore(const AgentState& agent)
{
    m_owned->setText(QString::number(agent.owned));
    // Cash is built as "$" and the plain number with no separators: 2345 gives "$2345".
    ShowFitted(m_cash, "$" + QString::number(agent.cash), {14.25, 12.0, 9.75, 8.25});
    // The rank follows the owned count, so one more server can change the title shown.
    ShowFitted(m_rank, RankTitleText(agent.owned), {8.25, 7.5, 6.75, 6.0}, true);
}

void FigurePanels::showFastTime(bool fast)
{
    const QColor lit(0, 255, 0);
    const QColor unlit(110, 120, 140);
    SetTextColour(m_normalTimeMark, fast ? unlit : lit);
    SetTextColour(m_fastTimeMark, fast ? lit : unlit);
    // The lit mark is underlined too: which speed runs never rests on colour alone.
    for (QLabel* mark : {m_normalTimeMark, m_fastTimeMark}) {
        QFont font = mark->font();
        // True when the mark is the running one: fast true underlines ON only; fast false makes
        // (false == false) true for OFF.
        font.setUnderline((mark == m_fastTimeMark) == fast);
        mark->setFont(font);
    }
    // The running speed is also named in words for a screen reader, alongside the colour and
    // underline.
    m_normalTimeMark->setAccessibleDescription(fast ? tr("Normal time") : tr("Normal time, running"));
    m_fastTimeMark->setAccessibleDescription(fast ? tr("Fast time, running") : tr("Fast time"));
}

void FigurePanels::showClock(const GameClock& clock)
{
    // Both captions come from the same clock, so time and day change together.
    m_time->setText(QString::fromStdString(TimeCaption(clock)));
    m_day->setText(DayCaptionText(clock));
}

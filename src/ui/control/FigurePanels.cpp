#include "ui/control/FigurePanels.h"


#include "core/CommonRules.h"
#include "core/GameState.h"
#include "core/Text.h"
#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/LabelFit.h"
#include "platform/Twips.h"
#include "rules/game/GameClock.h"
#include "ui/control/ControlArt.h"
#include "ui/control/ControlLabel.h"

namespace {

constexpr int PressedOffset = 20;  // twips right and down while a button is held

const QColor Heading(215, 228, 255);
const QColor Caption(140, 172, 235);
const QColor Money(0, 255, 0);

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
    button->setPixmap(FastTimePicture(look, button->size()));
    button->setCursor(Qt::CrossCursor);
    const QPoint home = TwipPointToPixels(left, 10020);
    const QPoint held = TwipPointToPixels(left + PressedOffset, 10020 + PressedOffset);
    QObject::connect(button, &ControlLabel::pressed, button, [button, held] { button->move(held); });
    QObject::connect(button, &ControlLabel::released, button, [button, home] { button->move(home); });
    return button;
}

} // namespace

FigurePanels::FigurePanels(QWidget* playArea)
{
    QWidget* p = playArea;
    Label(p, "Label14", "Player Information", TwipRect(4440, 9660, 2400, 255), true, Heading);
    lblAgent = Label(p, "lblAgent", "Agent", TwipRect(720, 10420, 3600, 255), true);
    lEmail = Label(p, "lEmail", "", TwipRect(720, 10710, 3600, 255), true);
    lDay = Label(p, "lDay", "Day 9999", TwipRect(4920, 10080, 2000, 255), true);
    lLocation = Label(p, "lLocation", "", TwipRect(4920, 10380, 2100, 255), true);
    // DejaVu runs wider than the layout's font: a size smaller keeps "Bank Code" clear of the code.
    Label(p, "Label1", "Bank Code", TwipRect(4920, 10695, 780, 255), false, Caption)->setFont(GameFont(7.5));
    Label(p, "Label3", "482690", TwipRect(5790, 10660, 1000, 255), true, Money);

    Label(p, "Label13", "Your System Specs", TwipRect(7080, 9660, 2400, 255), true, Heading);
    Label(p, "Label5", "CPU Speed", TwipRect(7560, 10080, 950, 255), false, Caption);
    lblCPU = Label(p, "cpuLabel", "", TwipRect(8520, 10080, 1200, 255), true);
    Label(p, "Label6", "Memory", TwipRect(7560, 10380, 800, 255), false, Caption);
    Label(p, "Label7", "512 MB", TwipRect(8400, 10380, 1100, 255), true);
    Label(p, "Label2", "Owned", TwipRect(7560, 10680, 800, 255), false, Caption);
    lblOwned = Label(p, "lblOwned", "0", TwipRect(8400, 10695, 1100, 255), true);

    Label(p, "Label12", "Fast Time", TwipRect(9840, 9660, 1400, 255), true, Heading);
    t1 = MakeFastTimeButton(p, "t1", 9840, FastTimeButton::Normal);
    t3 = MakeFastTimeButton(p, "t3", 10260, FastTimeButton::Pause);
    t2 = MakeFastTimeButton(p, "t2", 10680, FastTimeButton::Fast);
    t3->setCursor(Qt::ArrowCursor);
    Label11_0 = Label(p, "Label11_0", "OFF", TwipRect(9840, 10320, 420, 255), true);
    Label11_1 = Label(p, "Label11_1", "ON", TwipRect(10680, 10320, 420, 255), true);
    Label11_0->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label11_1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ShowFastTime(false);
    lTime = Label(p, "lTime", "00:00 PM", TwipRect(9840, 10680, 1230, 300), true);
    lTime->setFont(GameFont(9.75, true));
    lTime->setAlignment(Qt::AlignCenter);

    Label(p, "Label15", "Game Status", TwipRect(11340, 9660, 1800, 255), true, Heading);
    lSkill = Label(p, "lSkill", "", TwipRect(11760, 10035, 2000, 255), true);
    Label(p, "Label4", "Cash...", TwipRect(11760, 10305, 1200, 255), false, Caption);
    // Within its panel: the tutorial box begins right of it.
    lCash = Label(p, "cashLabel", "$", TwipRect(11340, 10560, 1320, 400), false, Money);
    lCash->setAlignment(Qt::AlignCenter);
    lCash->setFont(GameFont(14.25));
}

void FigurePanels::ShowAgent(const AgentState& agent)
{
    ShowElided(lblAgent, "Agent " + QString::fromStdString(Trim(agent.codename)));
    lblCPU->setText(QString::number(agent.cpuSpeed) + " Mhz");
    ShowElided(lEmail, QString::fromStdString(agent.email));
    ShowElided(lLocation, QString::fromStdString(agent.location));
    ShowScore(agent);
}

void FigurePanels::ShowScore(const AgentState& agent)
{
    lblOwned->setText(QString::number(agent.owned));
    ShowFitted(lCash, "$" + QString::number(agent.cash), {14.25, 12.0, 9.75, 8.25});
    lSkill->setText(QString::fromStdString(RankTitle(agent.owned)));
}

void FigurePanels::ShowFastTime(bool fast)
{
    const QColor lit(0, 255, 0);
    const QColor unlit(110, 120, 140);
    SetTextColour(Label11_0, fast ? unlit : lit);
    SetTextColour(Label11_1, fast ? lit : unlit);
}

void FigurePanels::ShowClock(const GameClock& clock)
{
    lTime->setText(QString::fromStdString(TimeCaption(clock)));
    lDay->setText(QString::fromStdString(DayCaption(clock)));
}

#include "ui/control/EdgeControls.h"

#include <QLineEdit>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/control/ControlLabel.h"

namespace {

// The stepping light cycles through three places 140 twips apart.
constexpr int StepLightHome = 14420;
constexpr int StepLightLast = 14580;
constexpr int StepLightStride = 140;

const QColor White(255, 255, 255);
const QColor Grey = VbColor(0x00C0C0C0);
const QColor StatusRed = VbColor(0x000000FF);

QWidget* Light(QWidget* playArea, const char* name, const QRect& place)
{
    auto* light = new QWidget(playArea);
    light->setObjectName(name);
    light->setGeometry(place);
    light->setStyleSheet("background: white;");
    return light;
}

} // namespace

EdgeControls::EdgeControls(QWidget* playArea, const GamePaths& paths) : m_paths(paths)
{
    Label9 = new ControlLabel(playArea);
    Label9->setObjectName("Label9");
    Label9->setGeometry(TwipRect(3360, 240, 11895, 9615));

    SayCap = new QLabel(playArea);
    SayCap->setObjectName("statusLine");
    SayCap->setGeometry(TwipRect(7200, 960, 7815, 255));
    SayCap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SayCap->setFont(GameFont(8.25, true));
    SayCap->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColour(SayCap, White);

    lExit = new ControlLabel(playArea);
    lExit->setObjectName("lExit");
    lExit->setGeometry(TwipRect(360, 600, 255, 300));
    lExit->setScaledContents(true);

    Shape2 = Light(playArea, "Shape2", TwipRect(570, 245, 120, 105));
    Shape3 = Light(playArea, "Shape3", TwipRect(StepLightHome, 11145, 120, 105));
    m_stepLight = std::make_unique<SteppingLight>(Shape3, StepLightHome, StepLightLast, StepLightStride);

    Label10 = new ControlLabel(playArea);
    Label10->setObjectName("Label10");
    Label10->setText("<< Exit to Menu");
    Label10->setGeometry(TwipRect(360, 8880, 1935, 255));
    Label10->setFont(GameFont(8.25, true));
    Label10->setCursor(Qt::PointingHandCursor);
    SetTextColour(Label10, White);

    t = new QLineEdit(playArea);
    t->setObjectName("t");
    t->setGeometry(TwipRect(14520, 7080, 495, 285));
    t->setMaxLength(1);
    t->setAlignment(Qt::AlignCenter);
    t->hide();

    QObject::connect(lExit, &ControlLabel::moved, lExit, [this] { ShowExitHover(true); });
    QObject::connect(Label10, &ControlLabel::moved, Label10, [this] { ShowLabel10Hover(true); });
}

void EdgeControls::Load_Images()
{
    m_exitPicture = LoadPicture(m_paths.assetFile("m-06.imz"));
    m_exitHover = false;
    lExit->setPixmap(m_exitPicture);
}

void EdgeControls::Say(const QString& text)
{
    SetTextColour(SayCap, White);
    SayCap->setText(text.trimmed());
    SayCap->show();
}

void EdgeControls::ShowWarningColour()
{
    SetTextColour(SayCap, StatusRed);
}

bool EdgeControls::FlashStep(int step)
{
    if (step >= 7) {
        SayCap->hide();
        return false;
    }
    SayCap->setVisible(step % 2 == 0);
    return true;
}

void EdgeControls::ShowExitHover(bool hovered)
{
    if (hovered == m_exitHover)
        return;
    m_exitHover = hovered;
    lExit->setPixmap(hovered ? LoadPicture(m_paths.assetFile("m-ss06.imz")) : m_exitPicture);
}

void EdgeControls::ShowLabel10Hover(bool hovered)
{
    if (hovered == m_label10Hover)
        return;
    m_label10Hover = hovered;
    SetTextColour(Label10, hovered ? Grey : White);
}

void EdgeControls::ArmConsole()
{
    m_consoleArmed = true;
    t->hide();
}

void EdgeControls::ShowConsole()
{
    if (!m_consoleArmed)
        return;
    t->show();
    t->raise();
    t->setFocus();
}

void EdgeControls::BlinkLight()
{
    Shape2->setVisible(!Shape2->isVisible());
}

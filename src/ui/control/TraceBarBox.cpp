#include "ui/control/TraceBarBox.h"

#include <QLabel>
#include <string>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/control/ControlLabel.h"

TraceBarBox::TraceBarBox(QWidget* playArea, const GamePaths& paths)
{
    Label8 = new ControlLabel(playArea);
    Label8->setObjectName("traceSeconds");
    Label8->setText("0");
    Label8->setGeometry(TwipRect(2760, 1560, 495, 210));
    Label8->setFont(GameFont(8.25, true));
    Label8->setCursor(Qt::PointingHandCursor);
    SetTextColour(Label8, QColor(Qt::white));

    z1 = new QLabel(playArea);
    z1->setObjectName("z1");
    z1->setGeometry(TwipRect(2760, 1920, 450, 285));
    z1->setScaledContents(true);
    // Blue, orange and red: m-12, m-13, m-14.
    for (int light = 1; light <= 3; ++light)
        m_light[static_cast<std::size_t>(light)] =
            LoadPicture(paths.assetFile("m-1" + std::to_string(light + 1) + ".imz"));

    for (int segment = 1; segment <= TraceSegments; ++segment) {
        auto* shape = new QWidget(playArea);
        shape->setObjectName(QString("tt%1").arg(segment));
        shape->setGeometry(TwipRect(TraceSegmentLeft, TraceSegmentTop(segment), TraceSegmentWidth,
                                    TraceSegmentHeight));
        const TraceColour colour = TraceSegmentColour(segment);
        shape->setStyleSheet(QString("background: rgb(%1, %2, %3);").arg(colour.red).arg(colour.green).arg(colour.blue));
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        tt[static_cast<std::size_t>(segment)] = shape;
    }
}

void TraceBarBox::ShowLight(TraceLight light)
{
    z1->setPixmap(m_light[static_cast<std::size_t>(light)]);
}

void TraceBarBox::LoadTT()
{
    ::LoadTT(m_bar);
    ShowBar();
}

void TraceBarBox::ReINITArray()
{
    ::ReINITArray(m_bar);
    ShowBar();
}

void TraceBarBox::IdleStep()
{
    TraceIdleStep(m_bar);
    ShowBar();
}

void TraceBarBox::TrimTraceBar(int seconds)
{
    ::TrimTraceBar(m_bar, seconds);
    ShowBar();
}

void TraceBarBox::ShowBar()
{
    for (int segment = 1; segment <= TraceSegments; ++segment)
        tt[static_cast<std::size_t>(segment)]->setVisible(m_bar.Present(segment));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/KeyboardControl.h"
#include "ui/control/TraceBarBox.h"

#include <QLabel>
#include <string>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/control/ControlLabel.h"
#include "ui/control/TraceMeter.h"

// Builds the seconds label, the light, one plain coloured widget per segment and the meter; every
// place is given in twips and converted by TwipRect.
TraceBarBox::TraceBarBox(QWidget* playArea, const GamePaths& paths)
{
    m_seconds = new ControlLabel(playArea);
    m_seconds->setObjectName("traceSeconds");
    m_seconds->setText("0");
    m_seconds->setGeometry(TwipRect(2760, 1560, 495, 210));
    m_seconds->setFont(GameFont(8.25, true));
    m_seconds->setCursor(Qt::PointingHandCursor);
    // The seconds open the tracker's help: a button to a screen reader, named by its seconds (and
    // still named while no trace runs and the label is blank).
    MakeLabelButton(m_seconds, QString());
    // The first name matches the "0" text set above; showSeconds renames it with each new text.
    m_seconds->setAccessibleName(tr("Trace seconds: %1").arg(0));
    m_seconds->setAccessibleDescription(tr("Trace Tracker help"));
    SetTextColour(m_seconds, QColor(Qt::white));

    m_light = new QLabel(playArea);
    m_light->setObjectName("traceLight");
    m_light->setGeometry(TwipRect(2760, 1920, 450, 285));
    m_light->setScaledContents(true);
    m_light->setAccessibleDescription(tr("Trace light"));
    // Blue, orange and red: m-12, m-13, m-14.
    for (std::size_t light = 0; light < m_lightPictures.size(); ++light)
        m_lightPictures[light] = LoadPicture(paths.assetFile("m-1" + std::to_string(light + 2) + ".imz"));

    // Segments go into m_segments at 1..TraceSegments, so slot 0 stays null. Each takes its colour
    // from TraceSegmentColour as a style sheet and lets the mouse through to what lies below.
    for (int segment = 1; segment <= TraceSegments; ++segment) {
        auto* shape = new QWidget(playArea);
        shape->setObjectName(QString("traceSegment%1").arg(segment));
        shape->setGeometry(TwipRect(TraceSegmentLeft, TraceSegmentTop(segment), TraceSegmentWidth,
                                    TraceSegmentHeight));
        const TraceColour colour = TraceSegmentColour(segment);
        shape->setStyleSheet(QString("background: rgb(%1, %2, %3);").arg(colour.red).arg(colour.green).arg(colour.blue));
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_segments[static_cast<std::size_t>(segment)] = shape;
    }
    // Made after the segments, so as a later sibling it lies over them. Its height runs from the
    // top of segment 1 to the foot of the last segment, top(last) + height - top(1), which covers
    // the whole bar.
    m_meter = new TraceMeter(playArea);
    m_meter->setGeometry(TwipRect(TraceSegmentLeft, TraceSegmentTop(1), TraceSegmentWidth,
                                  TraceSegmentTop(TraceSegments) + TraceSegmentHeight - TraceSegmentTop(1)));
}

void TraceBarBox::showLight(TraceLight light)
{
    // The light's enum value indexes the pictures: Blue 0, Orange 1, Red 2, the order in which
    // they were loaded.
    m_light->setPixmap(m_lightPictures[static_cast<std::size_t>(light)]);
    // Any light other than Blue or Orange reads as the warning.
    m_light->setAccessibleName(light == TraceLight::Blue     ? tr("No trace")
                               : light == TraceLight::Orange ? tr("Trace running")
                                                             : tr("Trace warning"));
}

void TraceBarBox::showSeconds(const QString& text)
{
    m_seconds->setText(text);
    m_seconds->setAccessibleName(text.isEmpty() ? tr("Trace seconds: none") : tr("Trace seconds: %1").arg(text));
    bool counting = false;
    // toInt sets counting only when the whole text parses. "12" gives 12 to the meter; an empty
    // text (trace lost) gives none, which the meter reads as "No trace".
    const int seconds = text.toInt(&counting);
    m_meter->showSeconds(counting ? std::optional<int>(seconds) : std::nullopt);
}

void TraceBarBox::fillBar()
{
    // Each bar change runs the trace rules on m_bar and then redraws from it, so the segments
    // always follow the stored state.
    FillTraceBar(m_bar);
    showBar();
}

void TraceBarBox::restartBar()
{
    RestartTraceBar(m_bar);
    showBar();
}

void TraceBarBox::idleStep()
{
    TraceIdleStep(m_bar);
    showBar();
}

void TraceBarBox::trimBar(int seconds)
{
    TrimTraceBar(m_bar, seconds);
    showBar();
}

void TraceBarBox::showBar()
{
    // A segment shows only while m_bar counts it present; a hidden one leaves the play area
    // visible behind it.
    for (int segment = 1; segment <= TraceSegments; ++segment)
        m_segments[static_cast<std::size_t>(segment)]->setVisible(m_bar.Present(segment));
}

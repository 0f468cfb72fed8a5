// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career/DebriefWindow.h"

#include <QCoreApplication>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "ui/career/CareerTexts.h"

namespace {

// Size in twips. The label and timeline geometry in the constructor are worked out from these two
// values.
constexpr int DebriefWidth = 5400;
constexpr int DebriefHeight = 3840;

ToolWindowOptions DebriefOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("DebriefWindow", "Job Debrief");
    options.background = "i-07.imz";
    options.widthTwips = DebriefWidth;
    options.heightTwips = DebriefHeight;
    options.closeAllTimer = CloseAllTimer::On;
    // Not a place in the cascade: the windows the player opens next go where they always went.
    options.placement = ToolPlacement::ScreenCentre;
    return options;
}

} // namespace

DebriefWindow::DebriefWindow(GameSession& session, const JobLog& job, QWidget* screen)
    : ToolWindow(session, DebriefOptions(), screen)
{
    setObjectName("DebriefWindow");
    setWindowTitle("Corvexis Hacker");  // the program's name, in every language
    snapToBottomRight();  // out of the way of the tools, in the corner the player reads last

    // Both texts are built once from the job here, so the window does not follow any later change
    // to that log.
    m_summaryLabel = new QLabel(JobSummaryText(job), this);
    m_summaryLabel->setObjectName("summaryLabel");
    // The label is inset 240 twips on each side, so its width is 5400 - 480 = 4920 twips. Word
    // wrap keeps a long summary within that width.
    m_summaryLabel->setGeometry(TwipRect(240, 540, DebriefWidth - 480, 480));
    m_summaryLabel->setFont(GameFont(8.25, true));
    m_summaryLabel->setWordWrap(true);
    SetTextColour(m_summaryLabel, QColor(0x33, 0xff, 0x66));

    m_timelineBox = new QPlainTextEdit(JobTimelineText(job), this);
    m_timelineBox->setObjectName("timelineBox");
    // The timeline starts at 1080, just under the summary's 540 + 480, and leaves 600 twips at the
    // foot: 3840 - 1080 - 600 = 2160 twips tall.
    m_timelineBox->setGeometry(TwipRect(240, 1080, DebriefWidth - 480, DebriefHeight - 1080 - 600));
    m_timelineBox->setFont(GameFont(8.25));
    m_timelineBox->setReadOnly(true);
    m_timelineBox->setFrameShape(QFrame::NoFrame);
    // The sheet colours the box and its vertical scroll bar to match the window. Giving the
    // add-line and sub-line parts a height of 0 removes the scroll bar's arrow buttons.
    m_timelineBox->setStyleSheet("QPlainTextEdit { background: #030604; color: #e8fff0; border: 1px solid #3e6aee; }"
                                 "QScrollBar:vertical { background: #030604; width: 10px; }"
                                 "QScrollBar::handle:vertical { background: #3e6aee; min-height: 16px; }"
                                 "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }");
}

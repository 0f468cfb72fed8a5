// SPDX-License-Identifier: GPL-3.0-or-later
// The debrief after a job: how it ended and its timeline, from the trace that opened it to the
// disconnect (or the catch). A tool window like the others: Esc or CLOSE closes it.
#pragma once
#include <QLabel>
#include <QPlainTextEdit>

#include "core/Career.h"
#include "ui/common/ToolWindow.h"

class DebriefWindow : public ToolWindow {
    Q_OBJECT

public:
    DebriefWindow(GameSession& session, const JobLog& job, QWidget* screen = nullptr);

    QString summary() const { return m_summaryLabel->text(); }
    QString timeline() const { return m_timelineBox->toPlainText(); }

private:
    QLabel* m_summaryLabel = nullptr;
    QPlainTextEdit* m_timelineBox = nullptr;
};

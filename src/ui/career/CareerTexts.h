// SPDX-License-Identifier: GPL-3.0-or-later
// The debrief's words for a job the career record kept, in the player's language.
#pragma once
#include <QString>

#include "core/Career.h"

// One event of the job as the timeline says it: "Logged in", "Transferred $1200" ...
QString JobEventText(const JobEvent& event);
// The timeline, one line per event with its time since the job began: "0:12  Logged in".
QString JobTimelineText(const JobLog& job);
// The heading line: "Job on 12.4.101.7: disconnected with 14 seconds to spare".
QString JobSummaryText(const JobLog& job);

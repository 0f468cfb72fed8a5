// SPDX-License-Identifier: GPL-3.0-or-later
// A tool's start or stop of the trace as the control center shows it: the trace rule changes the
// game state, and the control center draws the change once the tool's handler has returned
// (refresh() stands in for the event loop getting there).
#pragma once
#include "rules/control/TraceRules.h"
#include "ui/control/ControlCenter.h"

namespace tracetest {

inline void StartTraceFor(ControlCenter* control, const ServerRecord& record, int token, TraceKind kind)
{
    StartTrace(control->state().trace, record, token, kind);
    control->refresh();
}

inline void StopTraceFor(ControlCenter* control, int token)
{
    StopTrace(control->state().trace, token);
    control->refresh();
}

} // namespace tracetest

// SPDX-License-Identifier: GPL-3.0-or-later
// Readable failure messages for the saved records: GoogleTest shows a record field by field
// instead of as raw bytes, so a field read into its neighbour is plain to see.
#pragma once
#include <ostream>

#include "core/GameState.h"

inline void PrintTo(const ServerRecord& record, std::ostream* out)
{
    *out << "{ip \"" << record.ip << "\", hostname \"" << record.hostname << "\", password \""
         << record.password << "\", money " << record.money << ", file1 \"" << record.file1
         << "\", file2 \"" << record.file2 << "\", fileCount " << record.fileCount << ", traceTime "
         << record.traceTime << "}";
}

inline void PrintTo(const AgentRecord& agent, std::ostream* out)
{
    *out << "{codename \"" << agent.codename << "\", email \"" << agent.email << "\", owned "
         << agent.owned << ", location \"" << agent.location << "\", cash " << agent.cash
         << ", cpuSpeed " << agent.cpuSpeed << "}";
}

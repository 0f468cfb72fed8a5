// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the session how the dossier opens (the Basic menu's "Dossier" and the control center's F4)
// and gives the control center the debrief after a job.
#pragma once
#include <QWidget>

class GameSession;

void RegisterCareerWindows(GameSession& session);

// Opens the debrief of the job that just ended, closing an earlier one, unless the player turned
// debriefs off in the options. A job that ended caught is shown by the caught screen instead.
void ShowDebriefAfterJob(GameSession& session, QWidget* screen);

// What the caught screen shows of the fatal job: its summary and timeline; empty when the player
// turned debriefs off or no job was under way.
QString CaughtDebrief(GameSession& session);

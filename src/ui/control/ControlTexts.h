// SPDX-License-Identifier: GPL-3.0-or-later
// The control center's words for what its rules report, in the player's language: the tutorial's
// steps, the trace's announcements, the save notices, rank titles, tool menu entries, the day, the
// daily charge and the score card. English
// comes out exactly as the game has always said it; other languages come from the translation.
#pragma once
#include <QString>

#include "rules/control/ControlSession.h"
#include "rules/control/ToolMenus.h"
#include "rules/control/TraceAnnouncements.h"
#include "rules/game/DailyContract.h"
#include "rules/game/GameClock.h"

// The text of tutorial step 1..TutorialSteps (line breaks as "\n"); empty outside them.
QString TutorialStepText(int step);
// "Step 5 of 11".
QString TutorialCounterText(int step);
// "Trace started: 45 seconds left", "Trace: 10 seconds left", "Trace lost", "Caught by the trace".
QString TraceAnnouncementText(const TraceAnnouncement& announcement);
// "Game Saved [ace.mlk]", "Game NOT Saved [ace.mlk]"; empty for SaveStatus::None.
QString SaveStatusText(SaveStatus status, const QString& fileName);
// The rank title for `owned` servers: "Lamer" ... "Godlike".
QString RankTitleText(int owned);
// A tool menu entry's caption: "News Server", "Pass Cracker", "Exit..." ...
QString ToolEntryText(ToolEntry entry);
// "1 second", "12 seconds": a length of time as a part of a sentence.
QString SecondsText(int seconds);
// "Day 5".
QString DayCaptionText(const GameClock& clock);
// The box the daily charge opens: its heading and its text.
QString DailyPaymentHeadingText();
QString DailyPaymentText();
// The score card as one line to paste anywhere:
// "Corvexis daily contract 2026-12-13 (seed 20261213): agent ace, cash $2345, servers owned 4, files sold 2, days 3"
QString ScoreCardText(const ScoreCard& card);

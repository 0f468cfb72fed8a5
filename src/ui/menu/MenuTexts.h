// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's words for what the sign-up rules and the agent's files report: the one place their
// message ids become translated text.
#pragma once
#include <QString>
#include <string_view>

#include "ui/common/FileTexts.h"
#include "persist/LoadReport.h"
#include "rules/game/NewAgent.h"

// The heading of every answer to a sign-up: "Corvexis response...".
QString SignUpResponseHeading();
// The failing check's line, an empty line, and the request to resubmit; or, for a codename taken,
// the agent that holds it and what to do instead.
QString SignUpRejectionText(const SignUpRejection& rejection);
// "ACE is being played in another window".
QString PlayedElsewhereText(std::string_view codename);
// A world seed as the load box shows it: the number, and the contract's date for a daily contract
// agent ("20261213 (daily contract 2026-12-13)"); "none yet" for an agent from before seeds.
QString SeedCaptionText(const AgentRecord& agent);

// What a load skipped or changed, for the damaged-save box: how many lines of which file, what is
// wrong with a file as a whole, and the fields of the listed lines (a few of them), a line each.
QString DamagedSaveSummaryText(const LoadReport& report);

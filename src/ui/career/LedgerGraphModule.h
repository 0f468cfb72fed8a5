// SPDX-License-Identifier: GPL-3.0-or-later
// The graph module (corvexis-ledger-chart.so, which holds the dossier's Qt Charts graph), loaded the
// first time a dossier asks for a graph and kept for the rest of the run. It is looked for beside
// the program (the build tree, or a copy of the build's bin folder), in ../lib/corvexis from the
// program (an installed game), then in lib/corvexis of the prefix the game was configured with.
#pragma once
class LedgerGraph;
class QWidget;

// A new graph, a child of `parent`; null when the module cannot be loaded or made no graph. The
// first failure is written to the game's log with its reason; later calls fail without a word.
LedgerGraph* MakeLedgerGraph(QWidget* parent);

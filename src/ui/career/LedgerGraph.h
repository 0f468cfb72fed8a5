// SPDX-License-Identifier: GPL-3.0-or-later
// The dossier's graph of a ledger, as the dossier sees it. The graph itself is drawn with Qt Charts
// in a module of its own (LedgerChart, loaded by LedgerGraphModule), so that the game does not link
// Qt Charts and the OpenGL libraries it brings, and pays for them only when a dossier first opens.
// This header is all the game and the module share: the widget's one call and the module's entry.
#pragma once
#include <QWidget>
#include <vector>

#include "core/Career.h"

class LedgerGraph : public QWidget {
public:
    using QWidget::QWidget;

    // Draws the rows, oldest first; a ledger without rows shows empty axes.
    virtual void showLedger(const std::vector<LedgerDay>& rows) = 0;
};

// The module's one exported function, found by this name: a new graph, a child of `parent`, or
// null when the module was built for another shape of LedgerGraph than `interfaceVersion` says (a
// module left from another build of the game must not be called through the wrong table).
using LedgerGraphFactory = LedgerGraph* (*)(int interfaceVersion, QWidget* parent);
constexpr const char* LedgerGraphFactoryName = "corvexis_make_ledger_graph";
// Raised whenever LedgerGraph or the factory's signature changes.
constexpr int LedgerGraphInterfaceVersion = 1;

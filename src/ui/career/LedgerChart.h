// SPDX-License-Identifier: GPL-3.0-or-later
// The dossier's graph: cash (left axis, green) and servers owned (right axis, blue) over the days
// of the ledger, drawn with Qt Charts in the game's colours on black. Built into the graph module
// (corvexis-ledger-chart.so), never into the game: the game makes it through the module's factory.
#pragma once
#include <vector>

#include "ui/career/LedgerGraph.h"

class QChartView;
class QLineSeries;
class QValueAxis;

class LedgerChart : public LedgerGraph {
public:
    explicit LedgerChart(QWidget* parent = nullptr);

    void showLedger(const std::vector<LedgerDay>& rows) override;

private:
    QChartView* m_view = nullptr;  // fills the widget
    QLineSeries* m_cash = nullptr;
    QLineSeries* m_owned = nullptr;
    QValueAxis* m_dayAxis = nullptr;
    QValueAxis* m_cashAxis = nullptr;
    QValueAxis* m_ownedAxis = nullptr;
};

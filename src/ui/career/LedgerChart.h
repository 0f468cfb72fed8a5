// SPDX-License-Identifier: GPL-3.0-or-later
// The dossier's graph: cash (left axis, green) and servers owned (right axis, blue) over the days
// of the ledger, drawn with Qt Charts in the game's colours on black.
#pragma once
#include <QChartView>
#include <vector>

#include "core/Career.h"

class QLineSeries;
class QValueAxis;

class LedgerChart : public QChartView {
public:
    explicit LedgerChart(QWidget* parent = nullptr);

    // Draws the rows, oldest first; a ledger without rows shows empty axes.
    void showLedger(const std::vector<LedgerDay>& rows);

    const QLineSeries* cashSeries() const { return m_cash; }
    const QLineSeries* ownedSeries() const { return m_owned; }

private:
    QLineSeries* m_cash = nullptr;
    QLineSeries* m_owned = nullptr;
    QValueAxis* m_dayAxis = nullptr;
    QValueAxis* m_cashAxis = nullptr;
    QValueAxis* m_ownedAxis = nullptr;
};

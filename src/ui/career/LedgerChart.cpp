// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career/LedgerChart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/GameFont.h"

namespace {

// The game's colours: the green of figures and the blue of the tool windows' frames.
const QColor CashGreen(0x33, 0xff, 0x66);
const QColor OwnedBlue(0x8a, 0xa6, 0xff);
// These are the same text, grid and background colours that the dossier's table style sheet uses.
const QColor LabelWhite(0xe8, 0xff, 0xf0);
const QColor GridGreen(0x14, 0x3a, 0x20);
const QColor PlotBlack(0x03, 0x06, 0x04);

// The labels and title take the series' colour. The axis line is the same colour darkened
// (darker(160)), grid lines are GridGreen, and minor grid lines are off.
void StyleAxis(QValueAxis* axis, const QColor& labels, const QString& title)
{
    axis->setLabelsColor(labels);
    axis->setLabelsFont(GameFont(7.5));
    axis->setTitleText(title);
    axis->setTitleBrush(labels);
    axis->setTitleFont(GameFont(7.5, true));
    axis->setGridLineColor(GridGreen);
    axis->setLinePenColor(labels.darker(160));
    axis->setMinorGridLineVisible(false);
}

// A range over `low`..`high` from whole multiples of a round step (1, 2 or 5 times a power of
// ten) that divides it into four, so the axis reads 0, 500, 1000 ... rather than odd figures.
std::pair<double, double> RoundRange(double low, double high)
{
    // The rough step is a quarter of the span, but at least 1. For low = high = 0 it is 1, giving
    // the range 0 to 4.
    const double rough = std::max((high - low) / 4, 1.0);
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            // The bottom is rounded down to a multiple of the step. For example, with low -250 and
            // high 1000 the rough step is 312.5, steps 100 and 200 fall short, and step 500 gives
            // -500 to 1500.
            const double bottom = std::floor(low / step) * step;
            if (bottom + 4 * step >= high)
                return {bottom, bottom + 4 * step};
        }
        // If none of 1, 2 or 5 times this power of ten reaches `high`, the next power is tried.
        // For 0 to 1800 the first power, 100, already gives step 500 and the range 0 to 2000.
        power *= 10;
    }
}

} // namespace

LedgerChart::LedgerChart(QWidget* parent) : LedgerGraph(parent)
{
    setObjectName("ledgerChart");
    // A zero-margin layout makes the view fill the whole widget.
    m_view = new QChartView(this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setStyleSheet("background: transparent;");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // The chart is made without a parent; setChart below gives it to the view.
    auto* chart = new QChart;
    chart->setBackgroundBrush(PlotBlack);
    chart->setBackgroundRoundness(0);
    // With the plot area's own background off, the chart's black background shows through the
    // whole plot.
    chart->setPlotAreaBackgroundVisible(false);
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setLabelColor(LabelWhite);
    chart->legend()->setFont(GameFont(7.5, true));
    chart->legend()->setAlignment(Qt::AlignTop);

    m_cash = new QLineSeries(chart);
    m_cash->setName(QCoreApplication::translate("LedgerChart", "Cash ($)"));
    m_cash->setPen(QPen(CashGreen, 2));
    m_cash->setPointsVisible(true);
    m_owned = new QLineSeries(chart);
    m_owned->setName(QCoreApplication::translate("LedgerChart", "Servers owned"));
    m_owned->setPen(QPen(OwnedBlue, 2, Qt::DashLine));
    m_owned->setPointsVisible(true);
    // Both series and all three axes are added to the chart before attachAxis is called, because
    // Qt Charts requires both to be on the chart when they are attached.
    chart->addSeries(m_cash);
    chart->addSeries(m_owned);

    m_dayAxis = new QValueAxis(chart);
    m_dayAxis->setLabelFormat("%d");
    StyleAxis(m_dayAxis, LabelWhite, QCoreApplication::translate("LedgerChart", "Day"));
    m_cashAxis = new QValueAxis(chart);
    m_cashAxis->setLabelFormat("%d");
    StyleAxis(m_cashAxis, CashGreen, {});
    m_ownedAxis = new QValueAxis(chart);
    m_ownedAxis->setLabelFormat("%d");
    StyleAxis(m_ownedAxis, OwnedBlue, {});
    // Only the day and cash axes draw grid lines, so the horizontal lines across the plot follow
    // the cash figures.
    m_ownedAxis->setGridLineVisible(false);
    chart->addAxis(m_dayAxis, Qt::AlignBottom);
    chart->addAxis(m_cashAxis, Qt::AlignLeft);
    chart->addAxis(m_ownedAxis, Qt::AlignRight);
    m_cash->attachAxis(m_dayAxis);
    m_cash->attachAxis(m_cashAxis);
    m_owned->attachAxis(m_dayAxis);
    m_owned->attachAxis(m_ownedAxis);
    m_view->setChart(chart);
    // Starts with empty series and the default ranges until the dossier passes its rows.
    showLedger({});
}

void LedgerChart::showLedger(const std::vector<LedgerDay>& rows)
{
    // The minima and maxima start at 0, so every range includes zero: cash that only ranges from
    // 500 to 900 still gets an axis from 0 to 1000.
    QList<QPointF> cash;
    QList<QPointF> owned;
    double lowCash = 0;
    double highCash = 0;
    double highOwned = 0;
    for (const LedgerDay& row : rows) {
        cash.append(QPointF(row.day, row.cash));
        owned.append(QPointF(row.day, row.owned));
        lowCash = std::min(lowCash, double(row.cash));
        highCash = std::max(highCash, double(row.cash));
        highOwned = std::max(highOwned, double(row.owned));
    }
    m_cash->replace(cash);
    m_owned->replace(owned);

    // With no rows the axis shows days 1 to 2. A single day d gives d to d + 1, so the range never
    // has zero width.
    const double firstDay = rows.empty() ? 1 : rows.front().day;
    const double lastDay = rows.empty() ? 2 : std::max(double(rows.back().day), firstDay + 1);
    // Ticks on whole days and whole servers only, however many there are.
    m_dayAxis->setRange(firstDay, lastDay);
    m_dayAxis->setTickType(QValueAxis::TicksDynamic);
    m_dayAxis->setTickAnchor(firstDay);
    // The interval is the span over seven, rounded up and at least 1. Days 1 to 30 give ceil(29 /
    // 7) = 5, with ticks at 1, 6, 11 and so on from the anchor.
    m_dayAxis->setTickInterval(std::max(1.0, std::ceil((lastDay - firstDay) / 7)));
    const auto [cashLow, cashHigh] = RoundRange(lowCash, highCash);
    m_cashAxis->setRange(cashLow, cashHigh);
    // Five ticks fall exactly on the four steps of RoundRange's range.
    m_cashAxis->setTickCount(5);
    // The top is the highest count rounded up to a multiple of 4, and at least 4: a highest count
    // of 9 gives 12, with ticks at 0, 3, 6, 9 and 12.
    const double ownedTop = std::max(4.0, std::ceil(highOwned / 4) * 4);
    m_ownedAxis->setRange(0, ownedTop);
    m_ownedAxis->setTickCount(5);  // 0, a quarter, ...: whole numbers, as the top divides by 4
}

// The module's entry point (see LedgerGraph.h); the only symbol the module exports.
extern "C" Q_DECL_EXPORT LedgerGraph* corvexis_make_ledger_graph(int interfaceVersion, QWidget* parent)
{
    // This fails the build if the function's type drifts from LedgerGraphFactory, the type the
    // game casts the resolved symbol to.
    static_assert(std::is_same_v<decltype(&corvexis_make_ledger_graph), LedgerGraphFactory>);
    // A version mismatch returns null. MakeLedgerGraph treats that as a failure and stops using
    // the factory.
    if (interfaceVersion != LedgerGraphInterfaceVersion)
        return nullptr;
    // The chart becomes a child of `parent`, so the dossier's widget tree owns it.
    return new LedgerChart(parent);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career/DossierWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>

#include "persist/LedgerFile.h"
#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "rules/game/CareerLog.h"
#include "ui/career/LedgerGraph.h"
#include "ui/career/LedgerGraphModule.h"
#include "ui/common/FileTexts.h"
#include "ui/common/GameSession.h"

namespace {

// Size in twips. Every widget below is placed from these values with 240-twip side margins, so
// changing them moves the whole layout.
constexpr int DossierWidth = 9900;
constexpr int DossierHeight = 8700;

const QColor FigureGreen(0x33, 0xff, 0x66);
const QColor HeadingBlue(0x8a, 0xa6, 0xff);
const QColor ErrorRed(0xff, 0x55, 0x55);

// Uses the same background, text and grid colours as the graph's plot, so the table reads as part
// of it.
const char* const TableStyle =
    "QTableWidget { background: #030604; color: #e8fff0; gridline-color: #143a20; border: 1px solid #3e6aee;"
    " selection-background-color: #143a20; selection-color: #7dff9e; }"
    "QHeaderView::section { background: #0b1a3a; color: #8aa6ff; border: none; border-right: 1px solid #030604;"
    " padding: 1px 2px; }"
    "QTableCornerButton::section { background: #0b1a3a; border: none; }"
    "QScrollBar:vertical { background: #030604; width: 10px; }"
    "QScrollBar::handle:vertical { background: #3e6aee; min-height: 16px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }";

// The headings must stay in the same order as the cells fillTable builds for each day: twelve of
// each. QT_TRANSLATE_NOOP only marks them for the translation files; tr translates them under the
// DossierWindow context when the table is filled.
const char* const Columns[] = {
    QT_TRANSLATE_NOOP("DossierWindow", "Day"),     QT_TRANSLATE_NOOP("DossierWindow", "Cash"),
    QT_TRANSLATE_NOOP("DossierWindow", "Owned"),   QT_TRANSLATE_NOOP("DossierWindow", "Robbed"),
    QT_TRANSLATE_NOOP("DossierWindow", "Taken"),   QT_TRANSLATE_NOOP("DossierWindow", "Sold"),
    QT_TRANSLATE_NOOP("DossierWindow", "Takings"), QT_TRANSLATE_NOOP("DossierWindow", "Charge"),
    QT_TRANSLATE_NOOP("DossierWindow", "Traces"),  QT_TRANSLATE_NOOP("DossierWindow", "Escaped"),
    QT_TRANSLATE_NOOP("DossierWindow", "Closest"), QT_TRANSLATE_NOOP("DossierWindow", "Proxy"),
};

ToolWindowOptions DossierOptions(const std::string& codename)
{
    ToolWindowOptions options;
    // The heading names the agent, for example "Dossier: ghost" for the codename ghost.
    options.heading = QCoreApplication::translate("DossierWindow", "Dossier: %1").arg(QString::fromStdString(codename));
    options.background = "i-06.imz";
    options.widthTwips = DossierWidth;
    options.heightTwips = DossierHeight;
    options.placement = ToolPlacement::ScreenCentre;
    options.closeAllTimer = CloseAllTimer::On;
    return options;
}

// The sign goes before the dollar sign and no digit grouping is added: -250 gives "-$250" and 1200
// gives "$1200".
QString Money(std::int64_t dollars)
{
    return (dollars < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + QString::number(dollars < 0 ? -dollars : dollars);
}

} // namespace

// The record is taken by value and moved into m_career, so the window keeps its own snapshot and
// never sees later changes to the game state.
DossierWindow::DossierWindow(GameSession& session, CareerRecord career, const std::string& codename, QWidget* screen)
    : ToolWindow(session, DossierOptions(codename), screen), m_career(std::move(career)), m_codename(codename)
{
    setObjectName("DossierWindow");
    setWindowTitle("Corvexis Hacker");  // the program's name, in every language
    const int w = DossierWidth;
    const int h = DossierHeight;

    // A null result means the module could not give a graph. The notice then takes the graph's
    // place, and graph() returns null.
    m_graph = MakeLedgerGraph(this);
    if (m_graph) {
        // The graph runs from 540 to 4200 twips, ending just above the totals at 4260.
        m_graph->setGeometry(TwipRect(240, 540, w - 480, 3660));
        m_graph->showLedger(m_career.ledger);
    } else {
        // Above the empty ledger's notice, which may show too.
        m_noGraphNotice = new QLabel(tr("No graph: its module could not be loaded."), this);
        m_noGraphNotice->setObjectName("noGraphNotice");
        // The notice ends at 1680 + 300 = 1980, before the empty-ledger notice starts at 2040.
        m_noGraphNotice->setGeometry(TwipRect(240, 1680, w - 480, 300));
        m_noGraphNotice->setAlignment(Qt::AlignCenter);
        m_noGraphNotice->setFont(GameFont(8.25, true));
        SetTextColour(m_noGraphNotice, HeadingBlue);
    }

    m_emptyNotice = new QLabel(tr("No day on record yet: the ledger gains a row at each daily charge."), this);
    m_emptyNotice->setObjectName("emptyNotice");
    m_emptyNotice->setGeometry(TwipRect(240, 2040, w - 480, 300));
    m_emptyNotice->setAlignment(Qt::AlignCenter);
    m_emptyNotice->setFont(GameFont(8.25, true));
    SetTextColour(m_emptyNotice, HeadingBlue);
    // Whether this shows is settled once, because the window's ledger is a snapshot that never
    // gains rows.
    m_emptyNotice->setVisible(m_career.ledger.empty());

    m_totalsLabel = new QLabel(this);
    m_totalsLabel->setObjectName("totalsLabel");
    m_totalsLabel->setGeometry(TwipRect(240, 4260, w - 480, 540));
    m_totalsLabel->setFont(GameFont(8.25, true));
    m_totalsLabel->setWordWrap(true);
    SetTextColour(m_totalsLabel, FigureGreen);
    // This must come after the label is created, because showTotals writes into m_totalsLabel.
    showTotals();

    m_ledgerTable = new QTableWidget(this);
    m_ledgerTable->setObjectName("ledgerTable");
    // The table runs from 4860 down to 8700 - 600 = 8100 twips, 3240 twips tall, leaving the
    // bottom strip for the export row.
    m_ledgerTable->setGeometry(TwipRect(240, 4860, w - 480, h - 4860 - 600));
    m_ledgerTable->setFont(GameFont(7.5));
    m_ledgerTable->horizontalHeader()->setFont(GameFont(7.5, true));
    m_ledgerTable->setStyleSheet(TableStyle);
    // Cells cannot be edited, and a click selects the whole day's row.
    m_ledgerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ledgerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ledgerTable->verticalHeader()->hide();
    // The twelve columns are stretched to share the width, and the 10-pixel minimum lets them
    // narrow far enough that no horizontal scroll bar is needed.
    m_ledgerTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ledgerTable->horizontalHeader()->setMinimumSectionSize(10);
    m_ledgerTable->verticalHeader()->setDefaultSectionSize(TwipsToPixels(240));
    m_ledgerTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Filling runs after the table is styled and sized, so scrollToBottom works with the final row
    // height.
    fillTable();

    m_exportStatus = new QLabel(this);
    m_exportStatus->setObjectName("exportStatus");
    // The status width is 9900 - 3000 = 6900 twips, ending at 7140, just before the button starts
    // at 9900 - 2685 = 7215.
    m_exportStatus->setGeometry(TwipRect(240, h - 465, w - 3000, 300));
    m_exportStatus->setFont(GameFont(7.5, true));
    SetTextColour(m_exportStatus, HeadingBlue);

    m_exportButton = new PictureButton(tr("EXPORT CSV"), this);
    m_exportButton->setObjectName("exportButton");
    // Wide enough for its caption in the body text's size.
    m_exportButton->setGeometry(TwipRect(w - 2685, h - 465, 1575, 300));
    m_exportButton->setToolTip(tr("Save the ledger's rows as a CSV file for a spreadsheet"));
    // A click only opens the file dialog. Nothing is written until a file is chosen.
    connect(m_exportButton, &PictureButton::clicked, this, &DossierWindow::chooseExportFile);
}

void DossierWindow::showTotals()
{
    // closestEscape is optional: with no recorded escape the text reads "none yet" instead of a
    // figure of seconds.
    const LedgerTotals totals = SumLedger(m_career.ledger);
    const QString closest = totals.closestEscape
        ? tr("%1 s to spare").arg(*totals.closestEscape)
        : tr("none yet");
    // Each single .arg fills the lowest placeholder still left, so the calls run in order from %1
    // to %10. The %L counts get the locale's digit grouping; money goes through Money and gets
    // none.
    m_totalsLabel->setText(
        tr("%L1 days: %L2 servers robbed for %3, %L4 files sold for %5, charges %6.\n"
           "Traces: %L7 started, %L8 escaped, %L9 under the proxy; closest escape %10.")
            .arg(totals.days)
            .arg(totals.robbed)
            .arg(Money(totals.taken))
            .arg(totals.filesSold)
            .arg(Money(totals.takings))
            .arg(Money(totals.charges))
            .arg(totals.tracesStarted)
            .arg(totals.tracesEscaped)
            .arg(totals.proxyTraces)
            .arg(closest));
}

void DossierWindow::fillTable()
{
    QStringList headings;
    for (const char* column : Columns)
        headings.append(tr(column));
    // Taking the column count from the headings keeps it in step with Columns.
    m_ledgerTable->setColumnCount(static_cast<int>(headings.size()));
    m_ledgerTable->setHorizontalHeaderLabels(headings);
    // The row count is set before filling because setItem only places items inside the existing
    // rows. The table takes ownership of each item.
    m_ledgerTable->setRowCount(static_cast<int>(m_career.ledger.size()));
    int row = 0;
    for (const LedgerDay& day : m_career.ledger) {
        const QStringList cells{QString::number(day.day),     QString::number(day.cash),
                                QString::number(day.owned),   QString::number(day.robbed),
                                QString::number(day.taken),   QString::number(day.filesSold),
                                QString::number(day.takings), QString::number(day.charge),
                                QString::number(day.tracesStarted), QString::number(day.tracesEscaped),
                                day.closestEscape ? QString::number(*day.closestEscape) : QStringLiteral("-"),
                                QString::number(day.proxyTraces)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_ledgerTable->setItem(row, column, item);
        }
        ++row;
    }
    m_ledgerTable->scrollToBottom();  // the latest days first in view
}

void DossierWindow::chooseExportFile()
{
    // m_exportDialog is a QPointer, which goes null when the dialog is deleted on close. A second
    // click while the dialog is still up therefore brings it forward instead of opening another.
    if (m_exportDialog) {
        m_exportDialog->raise();
        m_exportDialog->activateWindow();
        return;
    }
    // Not the desktop's own dialog: the same dialog everywhere, and one a test can drive. Opened
    // with open(), not exec(): no modal loop runs under the button's handler.
    auto* dialog = new QFileDialog(this, tr("Export Ledger"), QDir::homePath(), tr("CSV files (*.csv)"));
    dialog->setObjectName("exportDialog");
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("csv");
    // The dialog opens in the home folder with a suggested name: codename ghost gives
    // "ghost-ledger.csv". The default suffix adds ".csv" when the player types a name without it.
    dialog->selectFile(QString::fromStdString(m_codename) + "-ledger.csv");
    // Deleting the dialog on close clears m_exportDialog, so the next click builds a new dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& file) { exportTo(std::filesystem::path(file.toStdString())); });
    m_exportDialog = dialog;
    dialog->open();
}

FileResult DossierWindow::exportTo(const std::filesystem::path& path)
{
    // The result tests true on success. On failure, FileResultText turns it into the sentence
    // shown on the window.
    const FileResult written = ReplaceFileAtomically(path, LedgerCsv(m_career));
    if (written) {
        // Success names the row count and only the file name: 30 rows written to a file in the
        // home folder show as "Exported 30 days to ghost-ledger.csv".
        m_exportStatus->setText(tr("Exported %L1 days to %2")
                                    .arg(m_career.ledger.size())
                                    .arg(QString::fromStdString(path.filename().string())));
        SetTextColour(m_exportStatus, FigureGreen);
    } else {
        m_exportStatus->setText(tr("Not exported: %1").arg(FileResultText(written)));
        SetTextColour(m_exportStatus, ErrorRed);
    }
    // The tooltip carries the full path after a success, or the failure text after a failure.
    m_exportStatus->setToolTip(written ? QString::fromStdString(path.string()) : FileResultText(written));
    return written;
}

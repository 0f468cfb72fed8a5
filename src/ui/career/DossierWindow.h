// SPDX-License-Identifier: GPL-3.0-or-later
// The dossier: an agent's career from its ledger. A graph of cash and servers owned over the days
// (from the graph module; a short notice in its place when the module cannot be loaded), the
// days' rows as a table, the totals, and an export of the rows as CSV through a file dialog.
// It shows a copy of the ledger taken when it opened: in play from the game state (F4 or the
// Basic menu's "Dossier"), on the main menu from the previewed agent's ledger file.
#pragma once
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <filesystem>
#include <string>

#include "core/Career.h"
#include "persist/AtomicFile.h"
#include "ui/common/ToolWindow.h"

class LedgerGraph;

class DossierWindow : public ToolWindow {
    Q_OBJECT

public:
    DossierWindow(GameSession& session, CareerRecord career, const std::string& codename, QWidget* screen = nullptr);

    // The export button: a file dialog that does not block the game; choosing a file exports.
    void chooseExportFile();
    // Writes the rows as CSV to `path` in one step and says on the window how it went.
    FileResult exportTo(const std::filesystem::path& path);

    // Null when the graph module could not be loaded.
    const LedgerGraph* graph() const { return m_graph; }
    QFileDialog* exportDialog() const { return m_exportDialog; }

private:
    void showTotals();
    void fillTable();

    CareerRecord m_career;
    std::string m_codename;
    LedgerGraph* m_graph = nullptr;
    QLabel* m_noGraphNotice = nullptr;  // in the graph's place without the module
    QLabel* m_emptyNotice = nullptr;   // over the graph while the ledger has no row
    QLabel* m_totalsLabel = nullptr;
    QTableWidget* m_ledgerTable = nullptr;
    QLabel* m_exportStatus = nullptr;
    PictureButton* m_exportButton = nullptr;
    QPointer<QFileDialog> m_exportDialog;
};

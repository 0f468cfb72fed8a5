// SPDX-License-Identifier: GPL-3.0-or-later
// A dossier whose graph module cannot be found: this program is built into a folder with no module
// beside it. The dossier opens all the same, says in the graph's place that there is no graph, and
// its table, totals and export work as ever; the game's log says once, with the places looked in,
// why there is no graph, however often a dossier opens.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/GameLog.h"
#include "ToolTestGame.h"
#include "ui/career/DossierWindow.h"

using namespace tooltest;

class DossierWithoutGraphTest : public QObject {
    Q_OBJECT

private slots:
    void theDossierOpensWithANoticeInTheGraphsPlaceAndTheLogSaysWhy()
    {
        QTemporaryDir logFolder;
        QVERIFY(OpenGameLog(logFolder.path().toStdString()).opened);
        Game game;
        LedgerDay day;
        day.day = 1;
        day.cash = 2400;
        day.owned = 1;
        game.state.career.ledger = {day, day};
        game.state.career.ledger[1].day = 2;

        for (int opening = 0; opening < 2; ++opening) {
            game.session.openTool(ToolEntry::Dossier, game.control);
            DossierWindow* dossier = game.session.openToolWindow<DossierWindow>();
            QVERIFY(dossier);
            if (dossier->graph())
                QSKIP("a graph module is installed under the prefix this build was configured with");
            auto* notice = Child<QLabel>(dossier, "noGraphNotice");
            QVERIFY(notice->isVisible());
            QCOMPARE(notice->text(), QString("No graph: its module could not be loaded."));
            QCOMPARE(Child<QTableWidget>(dossier, "ledgerTable")->rowCount(), 2);
            QVERIFY(Child<QLabel>(dossier, "totalsLabel")->text().startsWith("2 days: "));
            QVERIFY(dossier->exportTo(std::filesystem::path(logFolder.path().toStdString()) / "ledger.csv"));
            uitest::Key(dossier, Qt::Key_Escape);
            QVERIFY(!game.session.openToolWindow<DossierWindow>());
        }

        CloseGameLog(0);
        QFile log(logFolder.filePath(LogFileName));
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList reasons = QString::fromUtf8(log.readAll()).split('\n').filter("dossier: ");
        QCOMPARE(reasons.size(), 1);
        QVERIFY2(reasons[0].contains("dossier: no graph, corvexis-ledger-chart.so not found in: "
                                     + QCoreApplication::applicationDirPath() + ", "),
                 qPrintable(reasons[0]));
    }
};

QTEST_MAIN(DossierWithoutGraphTest)
#include "DossierWithoutGraphTest.moc"

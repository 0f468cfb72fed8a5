// SPDX-License-Identifier: GPL-3.0-or-later
// The career windows in a running game: the debrief after a disconnect (and none when the player
// turned it off), closed with Esc; the fatal job on the caught screen; the dossier from F4, the
// Basic menu and the Load Agent box, its graph (drawn by the graph module, looked into through Qt
// Charts' own classes), table and totals from the ledger, the graph's axes for ledgers short and
// long, and its CSV export through the file dialog and straight to a path, also to one that cannot
// be written.
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QValueAxis>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "persist/AgentFile.h"
#include "persist/LedgerFile.h"
#include "platform/GameSettings.h"
#include "ToolTestGame.h"
#include "ui/career/DebriefWindow.h"
#include "ui/career/DossierWindow.h"
#include "ui/career/LedgerGraph.h"
#include "ui/control/CaughtScreen.h"
#include "ui/menu/LoadAgentBox.h"

using namespace tooltest;

namespace {

const std::vector<LedgerDay> Week{{1, 2400, 1, 1, 600, 0, 0, 200, 2, 2, 9, 0},
                                  {2, 2450, 1, 0, 0, 1, 250, 200, 0, 0, std::nullopt, 0},
                                  {3, 3100, 2, 1, 850, 0, 0, 200, 1, 1, 4, 1}};

// Sets the debrief switch as stored text; a null text removes it, as on a fresh install.
void StoreDebriefSetting(const QString& value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Corvexis", "Corvexis");
    const QString key = "Settings/" + GameSettings::keyName(SettingKey::Debrief);
    if (value.isNull())
        store.remove(key);
    else
        store.setValue(key, value);
}

// The chart the graph module drew in `dossier`.
QChart* ChartOf(const DossierWindow* dossier)
{
    if (!dossier->graph())
        qFatal("the dossier has no graph: the graph module was not loaded");
    auto* view = dossier->graph()->findChild<QChartView*>();
    if (!view)
        qFatal("the dossier's graph holds no chart view");
    return view->chart();
}

// The series of the chart named `name` ("Cash ($)" or "Servers owned").
QLineSeries* SeriesOf(const DossierWindow* dossier, const QString& name)
{
    for (QAbstractSeries* series : ChartOf(dossier)->series())
        if (series->name() == name)
            if (auto* line = qobject_cast<QLineSeries*>(series))
                return line;
    qFatal("the chart has no line named %s", qPrintable(name));
}

QList<QPointF> PointsOf(const DossierWindow* dossier, const QString& name)
{
    return SeriesOf(dossier, name)->points();
}

// The value axis on `orientation` that the series named `name` is drawn against.
const QValueAxis* AxisOf(const DossierWindow* dossier, const QString& name, Qt::Orientation orientation)
{
    const QList<QAbstractAxis*> axes = ChartOf(dossier)->axes(orientation, SeriesOf(dossier, name));
    auto* axis = axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.front()) : nullptr;
    if (!axis)
        qFatal("the %s line has no single value axis there", qPrintable(name));
    return axis;
}

QPointF RangeOf(const QValueAxis* axis)
{
    return {axis->min(), axis->max()};
}

ConnectionWindow* OpenConnection(Game& game)
{
    game.session.openTool(ToolEntry::Connect, game.control);
    return game.session.openToolWindow<ConnectionWindow>();
}

} // namespace

Q_DECLARE_METATYPE(std::vector<LedgerDay>)

class CareerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aDebriefFollowsADisconnectUnlessTurnedOff_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("shown");
        QTest::newRow("never set: on") << QString() << true;
        QTest::newRow("on") << "1" << true;
        QTest::newRow("off") << "0" << false;
    }
    void aDebriefFollowsADisconnectUnlessTurnedOff()
    {
        QFETCH(QString, setting);
        QFETCH(bool, shown);
        Game game;
        StoreDebriefSetting(setting);
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.1", "abcdefgh");
        for (int second = 0; second < 3; ++second)
            game.control->traceTick();
        connection->disconnectFromServer();
        game.Shown();

        DebriefWindow* debrief = game.session.openToolWindow<DebriefWindow>();
        QCOMPARE(debrief != nullptr, shown);
        StoreDebriefSetting(QString());
        if (!debrief)
            return;
        QCOMPARE(debrief->summary(), QString("Job on 10.1.1.1: disconnected with 37 seconds to spare"));
        QCOMPARE(debrief->timeline(), QString("0:00  Trace started: 40 seconds, proxy off\n"
                                              "0:00  Logged in\n"
                                              "0:03  Disconnected with 37 seconds to spare"));
        uitest::Key(debrief, Qt::Key_Escape);
        QVERIFY(!game.session.openToolWindow<DebriefWindow>());

        // Closing the connection window without a connection is no job and brings no debrief.
        connection->close();
        game.Shown();
        QVERIFY(!game.session.openToolWindow<DebriefWindow>());
    }

    void theCaughtScreenShowsTheFatalJob()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.1", "abcdefgh");
        QString shown;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                for (CaughtScreen* caught : widget->findChildren<CaughtScreen*>())
                    if (caught->isVisible()) {
                        shown = Child<QLabel>(caught, "debriefLabel")->text();
                        caught->dismiss();
                        return;
                    }
        });
        watcher.start();
        for (int second = 0; second <= 40 && game.control; ++second)
            game.control->traceTick();
        QCOMPARE(shown, QString("Job on 10.1.1.1: caught after 41 seconds\n"
                                "0:00  Trace started: 40 seconds, proxy off\n"
                                "0:00  Logged in\n"
                                "0:41  Caught by the trace"));
    }

    void theDossierOpensFromF4AndTheBasicMenuWithTheLedger()
    {
        Game game;
        game.state.career.ledger = Week;
        uitest::Key(game.control, Qt::Key_F4);
        DossierWindow* dossier = game.session.openToolWindow<DossierWindow>();
        QVERIFY(dossier);
        QCOMPARE(Child<QLabel>(dossier, "heading")->text(), QString("Dossier: ace"));

        QCOMPARE(PointsOf(dossier, "Cash ($)"), (QList<QPointF>{{1, 2400}, {2, 2450}, {3, 3100}}));
        QCOMPARE(PointsOf(dossier, "Servers owned"), (QList<QPointF>{{1, 1}, {2, 1}, {3, 2}}));

        auto* table = Child<QTableWidget>(dossier, "ledgerTable");
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 12);
        QCOMPARE(table->item(1, 6)->text(), QString("250"));  // day 2's takings
        QCOMPARE(table->item(1, 10)->text(), QString("-"));   // no escape that day
        QCOMPARE(Child<QLabel>(dossier, "totalsLabel")->text(),
                 QString("3 days: 2 servers robbed for $1450, 1 files sold for $250, charges $600.\n"
                         "Traces: 3 started, 3 escaped, 1 under the proxy; closest escape 4 s to spare."));
        QVERIFY(!Child<QLabel>(dossier, "emptyNotice")->isVisible());
        uitest::Key(dossier, Qt::Key_Escape);
        QVERIFY(!game.session.openToolWindow<DossierWindow>());

        game.state.career.ledger.clear();
        game.ChooseTool(ToolMenu::Basic, "Dossier");
        dossier = game.session.openToolWindow<DossierWindow>();
        QVERIFY(dossier);
        QVERIFY(PointsOf(dossier, "Cash ($)").isEmpty());
        QVERIFY(PointsOf(dossier, "Servers owned").isEmpty());
        QVERIFY(Child<QLabel>(dossier, "emptyNotice")->isVisible());
        QVERIFY(!dossier->findChild<QLabel*>("noGraphNotice"));
    }

    // Whole days along the bottom, one axis for both lines; cash from a round figure to a round figure in four steps, a
    // debt below zero; servers owned from zero to a multiple of four.
    void theGraphsAxesFitTheLedger_data()
    {
        QTest::addColumn<std::vector<LedgerDay>>("ledger");
        QTest::addColumn<QPointF>("days");
        QTest::addColumn<double>("dayStep");
        QTest::addColumn<QPointF>("cash");
        QTest::addColumn<QPointF>("owned");
        std::vector<LedgerDay> debtThenRiches;
        for (int day = 1; day <= 20; ++day) {
            LedgerDay row;
            row.day = day;
            row.cash = day == 2 ? -350 : day * 600;
            row.owned = day / 2;
            debtThenRiches.push_back(row);
        }
        QTest::newRow("no day") << std::vector<LedgerDay>{} << QPointF(1, 2) << 1.0 << QPointF(0, 4) << QPointF(0, 4);
        QTest::newRow("a week's start") << Week << QPointF(1, 3) << 1.0 << QPointF(0, 4000) << QPointF(0, 4);
        QTest::newRow("a debt, then riches") << debtThenRiches << QPointF(1, 20) << 3.0 << QPointF(-5000, 15000)
                                             << QPointF(0, 12);
    }
    void theGraphsAxesFitTheLedger()
    {
        QFETCH(std::vector<LedgerDay>, ledger);
        QFETCH(QPointF, days);
        QFETCH(double, dayStep);
        QFETCH(QPointF, cash);
        QFETCH(QPointF, owned);
        Game game;
        game.state.career.ledger = ledger;
        game.session.openTool(ToolEntry::Dossier, game.control);
        DossierWindow* dossier = game.session.openToolWindow<DossierWindow>();
        QVERIFY(dossier);
        const QValueAxis* dayAxis = AxisOf(dossier, "Cash ($)", Qt::Horizontal);
        QCOMPARE(AxisOf(dossier, "Servers owned", Qt::Horizontal), dayAxis);
        QCOMPARE(RangeOf(dayAxis), days);
        QCOMPARE(dayAxis->tickInterval(), dayStep);
        QCOMPARE(RangeOf(AxisOf(dossier, "Cash ($)", Qt::Vertical)), cash);
        QCOMPARE(RangeOf(AxisOf(dossier, "Servers owned", Qt::Vertical)), owned);
        QCOMPARE(PointsOf(dossier, "Cash ($)").size(), qsizetype(ledger.size()));
    }

    void theExportWritesTheRowsThroughTheDialogAndSaysWhenItCannot()
    {
        Game game;
        game.state.career.ledger = Week;
        game.session.openTool(ToolEntry::Dossier, game.control);
        DossierWindow* dossier = game.session.openToolWindow<DossierWindow>();
        QTemporaryDir folder;
        const std::string expected = LedgerCsv(game.state.career);

        dossier->chooseExportFile();
        QFileDialog* dialog = dossier->exportDialog();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        dossier->chooseExportFile();  // a second press brings the same dialog forward
        QCOMPARE(dossier->exportDialog(), dialog);
        const QString chosen = folder.filePath("week.csv");
        dialog->selectFile(chosen);
        static_cast<QDialog*>(dialog)->accept();  // Save, as the player presses it
        QFile written(chosen);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().toStdString(), expected);
        QCOMPARE(Child<QLabel>(dossier, "exportStatus")->text(), QString("Exported 3 days to week.csv"));

        const FileResult refused = dossier->exportTo(std::filesystem::path(folder.path().toStdString()) / "no" / "x.csv");
        QVERIFY(!refused);
        QVERIFY(Child<QLabel>(dossier, "exportStatus")->text().startsWith("Not exported: "));
    }

    void theLoadBoxOpensTheSelectedAgentsDossierFromItsLedgerFile()
    {
        Game game;
        game.state.career.ledger = Week;
        QVERIFY(SaveAgentFile(game.state));
        game.state.career.ledger.clear();  // what the box shows comes from the file

        QWidget menuArea;
        menuArea.resize(1024, 768);
        LoadAgentBox box(game.session, &menuArea);
        box.openSavedFolder();
        QVERIFY(!box.openDossier());  // nothing selected
        QVERIFY(box.selectFile("ace.mlk"));
        DossierWindow* dossier = box.openDossier();
        QVERIFY(dossier);
        QCOMPARE(dossier->parentWidget(), &menuArea);
        QCOMPARE(Child<QTableWidget>(dossier, "ledgerTable")->rowCount(), 3);
        QCOMPARE(PointsOf(dossier, "Cash ($)").size(), 3);
        dossier->close();
    }
};

QTEST_MAIN(CareerWindowTest)
#include "CareerWindowTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The control center, its boxes and the career windows with the German translation loaded, at
// actual size, and fitted to a 1920 x 1080 screen when CORVEXIS_FIT_SCREEN is 1 (the scale is chosen
// once before the first window, so each scale is a run of its own): German texts show, and none is
// wider than its label or button (a text the code elides, ending in "…", is let be), nor a wrapped
// text taller. The translation is built from the .ts file beside this test when the test starts.
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QTableWidget>
#include <QTranslator>

#include "ControlTestSupport.h"
#include "TraceTestSupport.h"
#include "core/CommonRules.h"
#include "platform/DisplayScale.h"
#include "platform/GameFont.h"
#include "rules/game/DailyContract.h"
#include "ui/career/DebriefWindow.h"
#include "ui/career/DossierWindow.h"
#include "ui/common/PictureButton.h"
#include "ui/control/ControlTexts.h"
#include "ui/control/ScoreCardBox.h"
#include "ui/control/TraceMeter.h"

using namespace controltest;

namespace {

QString NameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

// Every text of `window` shown cut off: a label's line wider than its inside, a wrapped label's
// text taller than it, a button's caption wider than the button, a table heading wider than its
// column.
QStringList Clipped(const QWidget* window)
{
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->text().endsWith(QChar(0x2026)))
            continue;
        // A pixel-sized label only carries a text for a screen reader (the trace's announcements).
        if (label->width() <= 1 || label->height() <= 1)
            continue;
        const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                            -label->margin());
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                clipped << NameOf(label) + " (too tall): " + label->text();
            continue;
        }
        int widest = 0;
        for (const QString& line : label->text().split('\n'))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        if (widest > inside.width())
            clipped << NameOf(label) + QString(" (%1 > %2): ").arg(widest).arg(inside.width()) + label->text();
    }
    for (const PictureButton* button : window->findChildren<PictureButton*>()) {
        if (!button->isVisibleTo(window) || button->caption().isEmpty())
            continue;
        // The caption's font as the button draws it.
        QFont font = GameFont(button->height() >= 30 ? 9.75 : 8.25, true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        const int wide = QFontMetrics(font).horizontalAdvance(button->caption());
        if (wide > button->width() - 2)
            clipped << NameOf(button) + QString(" (%1 > %2): ").arg(wide).arg(button->width() - 2) + button->caption();
    }
    for (const QTableWidget* table : window->findChildren<QTableWidget*>()) {
        const QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString heading = table->horizontalHeaderItem(column)->text();
            if (QFontMetrics(header->font()).horizontalAdvance(heading) > header->sectionSize(column) - 4)
                clipped << NameOf(table) + " heading: " + heading;
        }
    }
    return clipped;
}

void VerifyFits(const QWidget* window)
{
    const QStringList clipped = Clipped(window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));
}

} // namespace

class ControlGermanTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QTranslator m_german;
    const bool m_fit = qEnvironmentVariableIntValue("CORVEXIS_FIT_SCREEN") == 1;

private slots:
    void initTestCase()
    {
        menutest::IsolateSettings(m_folder);
        const QString qm = m_folder.filePath("control_de.qm");
        QCOMPARE(QProcess::execute(CORVEXIS_LRELEASE, {"-silent", CORVEXIS_CONTROL_DE_TS, "-qm", qm}), 0);
        QVERIFY(m_german.load(qm));
        QCoreApplication::installTranslator(&m_german);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // as the game sets it for German
        // The scale is set once, before the first window, as the game does.
        GameSettings settings;
        ChooseFitScreen(settings, m_fit);
        QCOMPARE(ApplyDisplayScale(settings).factor, m_fit ? 1080.0 / 768 : 1.0);
    }

    void everyRankTitleAndToolEntryHasItsGerman()
    {
        // Names the rules give and the window translates: a new one without German shows here.
        for (int owned = 0; owned <= 600; ++owned)
            QVERIFY2(!m_german.translate("RankTitle", RankTitle(owned).c_str()).isEmpty(), RankTitle(owned).c_str());
        for (int entry = static_cast<int>(ToolEntry::NewsServer); entry <= static_cast<int>(ToolEntry::MaskViewer);
             ++entry) {
            const char* caption = ToolEntryCaption(static_cast<ToolEntry>(entry));
            QVERIFY2(!m_german.translate("ToolEntry", caption).isEmpty(), caption);
        }
    }

    void theControlCenterShowsGermanThatFits()
    {
        ControlFixture f;
        ControlCenter* c = f.control;
        QCOMPARE(c->devicePixelRatioF(), m_fit ? 1080.0 / 768 : 1.0);
        QCOMPARE(TextOf(c, "statusLine"), QString("Willkommen in deiner Corvexis-Zentrale"));
        QCOMPARE(TextOf(c, "tutorialCounter"), QString("Schritt 1 von 11"));
        VerifyFits(c);

        // Every step of the tutorial, whole above its arrows.
        for (int step = 2; step <= TutorialSteps; ++step) {
            QWidget* next = Part(c, "tutorialNext");
            uitest::Click(c, next->mapTo(c, next->rect().center()));
            QCOMPARE(TextOf(c, "tutorialCounter"), QString("Schritt %1 von 11").arg(step));
            VerifyFits(c);
        }
        // Every rank title; the day and the time as the clock shows them.
        for (const int owned : {0, 2, 5, 10, 15, 20, 25, 35, 50, 75, 100, 150, 200, 300, 400, 500}) {
            f.state.agent.owned = owned;
            c->clockTick();
            QCOMPARE(TextOf(c, "rankLabel"), RankTitleText(owned));
            VerifyFits(c);
        }
        // Both tool columns with every tool owned.
        OwnedTools& tools = f.state.tools;
        for (bool* flag : {&tools.ipLookup, &tools.passCracker, &tools.basicLookup, &tools.shops, &tools.autoProxy,
                           &tools.fileRipper, &tools.darkMarket, &tools.chatServer, &tools.hackerServer,
                           &tools.newsServer})
            *flag = true;
        for (const char* menu : {"advancedToolsImage", "basicToolsImage"}) {
            QWidget* image = Part(c, menu);
            uitest::Click(c, image->mapTo(c, QPoint(20, 10)));
            VerifyFits(c);
        }
        // A save asked for names its file on the status line.
        c->saveAgent(SaveOccasion::SaveButton);
        QCOMPARE(TextOf(c, "statusLine"), QString("Spiel gespeichert [ace.mlk]"));
        VerifyFits(c);
        // A trace: the status line warns and a screen reader hears the seconds left, one and many.
        ServerRecord server;
        server.ip = "10.1.1.1";
        server.traceTime = 16;
        tracetest::StartTraceFor(c, server, 3, TraceKind::Cracker);
        c->refresh();
        QCOMPARE(TextOf(c, "statusLine"), QString("Warnung: Trace läuft..."));
        QCOMPARE(TextOf(c, "traceAnnouncement"), QString("Trace gestartet: noch 16 Sekunden"));
        for (int second = 0; second < 15; ++second)
            c->traceTick();
        QCOMPARE(TextOf(c, "traceAnnouncement"), QString("Trace: noch 5 Sekunden"));
        QCOMPARE(Part<TraceMeter>(c, "traceMeter")->valueText(), QString("noch 1 Sekunde"));
        VerifyFits(c);
    }

    void theCareerWindowsShowGermanThatFits()
    {
        ControlFixture f;
        using enum JobEventKind;
        JobLog job;
        job.target = "255.255.255.255";
        job.events = {{TraceStarted, 0, 45, true, ""}, {LoggedIn, 12, 0, false, ""},
                      {Transferred, 15, 1000000, false, ""}, {Disconnected, 16, 29, false, ""}};
        auto* debrief = new DebriefWindow(f.session, job, f.control);
        debrief->show();
        QCOMPARE(debrief->summary(), QString("Einsatz auf 255.255.255.255: getrennt, 29 Sekunden übrig"));
        QVERIFY(debrief->timeline().contains("0:15  $1000000 überwiesen"));
        VerifyFits(debrief);
        debrief->close();

        // Without a day on record, then with a week of big figures.
        CareerRecord career;
        auto* empty = new DossierWindow(f.session, career, "ace", f.control);
        empty->show();
        QVERIFY(Part<QLabel>(empty, "emptyNotice")->text().startsWith("Noch kein Tag erfasst"));
        VerifyFits(empty);
        empty->close();
        for (int day = 1; day <= 7; ++day)
            career.ledger.push_back({day, 99999999, 400, 300, 1000000, 1200, 250000, 200, 900, 800, 1, 400});
        auto* dossier = new DossierWindow(f.session, career, "ace", f.control);
        dossier->show();
        QVERIFY(Part<QLabel>(dossier, "totalsLabel")->text().startsWith("7 Tage: 2.100 Server beraubt ($7000000)"));
        VerifyFits(dossier);
        dossier->close();
    }

    void theBoxesShowGermanThatFits()
    {
        ControlFixture f;
        ScoreCardBox card(f.state.paths, {"ace", 20261213, 123456789, 99999999, 400, 12, 30}, f.control);
        card.show();
        QCOMPARE(Part<QLabel>(&card, "heading")->text(), QString("Auftrag erledigt"));
        QTest::mouseClick(Part(&card, "copyButton"), Qt::LeftButton);
        QCOMPARE(Part<QLabel>(&card, "copiedNote")->text(), QString("Zeile kopiert"));
        VerifyFits(&card);
        // The control center's message boxes, each heading and text in German.
        const std::pair<const char*, const char*> boxes[] = {
            {"Program is Paused", "Click \"close\" to close this window and continue."},
            {"Already Connected",
             "You are already connected to a computer. Please disconnect from that system first.."},
            {"Agent Not Saved", "Your agent could not be saved:\n%1\n\nWhat you did since the last save is not kept. "
                                "Free some disk space or make the saved folder writable, then press SAVE GAME."},
            {"Elite Agent", "This will not be shown again.\n\nUsername: %1\nPassword: %2"},
        };
        for (const auto& [heading, text] : boxes) {
            const QString german = QCoreApplication::translate("ControlCenter", text);
            QVERIFY2(german != text, text);
            MessageBox box(f.state.paths, QCoreApplication::translate("ControlCenter", heading),
                           german.arg("No space left on device (saved/ace.mlk)", "trisk"), f.control);
            box.show();
            VerifyFits(&box);
        }
        WinScreen win(f.state.paths, f.control);
        win.show();
        QCOMPARE(Part<QLabel>(&win, "congratulations")->text(), QString("Glückwunsch..."));
        VerifyFits(&win);
    }
};

// A screen of 1920 x 1080, so that "fit screen" scales the play area up as it does on a desktop.
int main(int argc, char** argv)
{
    QTemporaryDir folder;
    const QString config = folder.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({ "screens": [ { "name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
        "logicalDpi": 96, "dpr": 1 } ] })");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    ControlGermanTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ControlGermanTest.moc"

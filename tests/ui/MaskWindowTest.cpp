// SPDX-License-Identifier: GPL-3.0-or-later
// The mask viewer over a running control center: opened fresh from the mask-file button, its
// report, the hold-to-scroll arrows driven tick by tick, and ABOUT.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "persist/MaskFile.h"
#include "ToolTestGame.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerWindows.h"
#include "ui/tools/MaskViewer.h"

using tooltest::Game;
using namespace uitest;

namespace {

void RecordServers(GameState& state, int first, int count)
{
    for (int i = first; i < first + count; ++i) {
        const std::string n = std::to_string(i);
        RecordCrackedServer(state, tooltest::Server(("10.9." + n + ".1").c_str(), ("host" + n + ".net").c_str(),
                                                    "pass", 0, "", "", 1));
    }
}

MaskViewer* OpenMask(Game& game)
{
    game.control->menuImageClicked(MenuImage::MaskViewer);
    return game.session.openToolWindow<MaskViewer>();
}

QPlainTextEdit* Report(const MaskViewer* mask)
{
    return tooltest::Child<QPlainTextEdit>(mask, "report");
}

int Caret(const MaskViewer* mask)
{
    return Report(mask)->textCursor().position();
}

// The report's text before the box's caret, with its line breaks as the report writes them.
QString ReportBeforeCaret(const MaskViewer* mask)
{
    return Report(mask)->toPlainText().left(Caret(mask)).replace("\n", "\r\n");
}

bool Scrolling(const MaskViewer* mask)
{
    return mask->scrollingUp() || mask->scrollingDown() || mask->coarseScrollTimer().isActive()
        || mask->fineScrollTimer().isActive();
}

QPoint Centre(Game& game, const MaskViewer* mask, const char* name)
{
    return CentreIn(game.control, tooltest::Child<QWidget>(mask, name));
}

} // namespace

class MaskWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theButtonOpensAFreshReport()
    {
        Game game;
        RecordServers(game.state, 1, 1);
        MaskViewer* mask = OpenMask(game);
        QVERIFY(mask);
        QCOMPARE(mask->findChild<QLabel*>("heading")->text(), QString("Mask File"));
        QVERIFY(Report(mask)->isReadOnly());
        QString report = QString::fromStdString(BuildMaskReport(game.state));
        QCOMPARE(Report(mask)->toPlainText(), report.replace("\r\n", "\n"));  // one break a line on the screen
        QVERIFY(Report(mask)->toPlainText().contains("Host: host1.net\nIP Address: 10.9.1.1\nPassword: pass"));

        // Opened again: the old viewer closes and a new one shows the servers robbed since.
        QPointer<MaskViewer> first = mask;
        RecordServers(game.state, 2, 1);
        MaskViewer* again = OpenMask(game);
        QVERIFY(!first || first->isClosed());
        QCOMPARE(OpenWindowsOf<MaskViewer>(game.control).size(), std::size_t{1});
        QVERIFY(Report(again)->toPlainText().contains("Host: host2.net"));
    }

    void heldArrowsMoveTheCaretEachTick()
    {
        Game game;
        RecordServers(game.state, 1, 300);  // a long report
        MaskViewer* mask = OpenMask(game);
        const QString report = QString::fromStdString(BuildMaskReport(game.state));
        QVERIFY(!Scrolling(mask));  // nothing runs until an arrow is held
        const QPoint up = Centre(game, mask, "upArrow");
        const QPoint down = Centre(game, mask, "downArrow");

        // Held at the very start, the up arrow leaves the caret at 0.
        Press(game.control, up);
        QVERIFY(mask->scrollingUp() && mask->coarseScrollTimer().isActive() && mask->fineScrollTimer().isActive());
        mask->fineScrollTick();
        mask->coarseScrollTick();
        QCOMPARE(ReportBeforeCaret(mask), QString());
        Release(game.control, up);
        QVERIFY(!Scrolling(mask));

        // The moves count the report's characters, each CR LF two ("Agent: ace" and its break
        // are 12 of the first 25).
        Press(game.control, down);
        mask->fineScrollTick();
        QCOMPARE(ReportBeforeCaret(mask), report.left(25));  // 12 + 8 + 4 + 1
        mask->coarseScrollTick();
        QCOMPARE(ReportBeforeCaret(mask), report.left(45));
        Release(game.control, down);
        mask->fineScrollTick();
        QCOMPARE(ReportBeforeCaret(mask), report.left(45));  // no arrow held, no move

        Press(game.control, up);
        mask->coarseScrollTick();
        QCOMPARE(ReportBeforeCaret(mask), report.left(25));
        mask->fineScrollTick();
        QCOMPARE(ReportBeforeCaret(mask), QString());  // 13, 5, 1, 0
        Release(game.control, up);

        // Far down, the box scrolls along with the caret, and the end stops it.
        Press(game.control, down);
        for (int tick = 0; tick < 2000; ++tick) {  // 45 characters a pair: past the end
            mask->fineScrollTick();
            mask->coarseScrollTick();
        }
        Release(game.control, down);
        QVERIFY(Report(mask)->verticalScrollBar()->value() > 0);
        QCOMPARE(ReportBeforeCaret(mask), report);
    }

    void anArrowScrollsUntilTheButtonIsReleasedWherever()
    {
        Game game;
        RecordServers(game.state, 1, 20);
        MaskViewer* mask = OpenMask(game);
        const QPoint background = mask->mapTo(game.control, QPoint(mask->width() / 2, 30));
        Press(game.control, Centre(game, mask, "downArrow"));
        // Slid off the arrow onto the window with the button still held: it goes on scrolling.
        MoveTo(game.control, Centre(game, mask, "downArrow") + QPoint(-12, 0));
        MoveTo(game.control, background);
        QVERIFY(mask->scrollingDown() && mask->fineScrollTimer().isActive());
        mask->fineScrollTick();
        QVERIFY(Caret(mask) > 0);
        Release(game.control, background);  // away from the arrow
        QVERIFY(!Scrolling(mask));
    }

    void aMoveOverTheBackgroundOrHeadingLetsGoOfTheArrows_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("background") << "background";
        QTest::newRow("heading") << "heading";
    }
    void aMoveOverTheBackgroundOrHeadingLetsGoOfTheArrows()
    {
        QFETCH(QString, over);
        Game game;
        RecordServers(game.state, 1, 20);
        MaskViewer* mask = OpenMask(game);
        const QPoint at = over == "heading" ? Centre(game, mask, "heading")
                                            : mask->mapTo(game.control, QPoint(mask->width() / 2, 30));
        QCOMPARE(game.control->childAt(at), over == "heading" ? tooltest::Child<QWidget>(mask, "heading") : mask);
        // An arrow held when its release was never seen (let go over another program's window):
        // the next move over the window, no button held, lets go of it.
        Press(game.control, Centre(game, mask, "upArrow"));
        QVERIFY(Scrolling(mask));
        QMouseEvent move(QEvent::MouseMove, QPointF(game.control->childAt(at)->mapFrom(game.control, at)),
                         QPointF(game.control->mapToGlobal(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(game.control->childAt(at), &move);
        QVERIFY(!Scrolling(mask));
        Release(game.control, Centre(game, mask, "upArrow"));
    }

    void aboutOpensThePostViewer()
    {
        Game game;
        RegisterServerWindows(game.session);
        MaskViewer* mask = OpenMask(game);
        Click(game.control, Centre(game, mask, "aboutButton"));
        const auto viewers = OpenWindowsOf<PostViewer>(game.control);
        QCOMPARE(viewers.size(), std::size_t{1});
        QCOMPARE(viewers[0]->findChild<QLabel*>("heading")->text(), QString("Mask File"));
        QCOMPARE(viewers[0]->bodyText(),
                 QString("Your mask file holds your agent information, as well as data on all the servers you "
                         "have stolen from and passwords.\n\nAs you progress, this file will grow larger."));
    }

    void closingAllClosesIt()
    {
        Game game;
        QPointer<MaskViewer> mask = OpenMask(game);
        game.session.closeGameWindows();
        QVERIFY(!mask || mask->isClosed());
    }
};

QTEST_MAIN(MaskWindowTest)
#include "MaskWindowTest.moc"

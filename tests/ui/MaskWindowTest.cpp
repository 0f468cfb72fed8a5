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
        QCOMPARE(Report(mask)->toPlainText(), report.replace("\r\n", "\n"));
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
        QVERIFY(!Scrolling(mask));  // nothing runs until an arrow is held
        const QPoint up = Centre(game, mask, "upArrow");
        const QPoint down = Centre(game, mask, "downArrow");

        // Held at the very start, the up arrow leaves the caret at 0.
        Press(game.control, up);
        QVERIFY(mask->scrollingUp() && mask->coarseScrollTimer().isActive() && mask->fineScrollTimer().isActive());
        mask->fineScrollTick();
        mask->coarseScrollTick();
        QCOMPARE(Caret(mask), 0);
        Release(game.control, up);
        QVERIFY(!Scrolling(mask));

        Press(game.control, down);
        mask->fineScrollTick();
        QCOMPARE(Caret(mask), 25);  // 12 + 8 + 4 + 1
        mask->coarseScrollTick();
        QCOMPARE(Caret(mask), 45);
        Release(game.control, down);
        mask->fineScrollTick();
        QCOMPARE(Caret(mask), 45);  // no arrow held, no move

        Press(game.control, up);
        mask->coarseScrollTick();
        QCOMPARE(Caret(mask), 25);
        mask->fineScrollTick();
        QCOMPARE(Caret(mask), 0);  // 13, 5, 1, 0
        Release(game.control, up);

        // Far down, the box scrolls along with the caret, and the end stops it.
        Press(game.control, down);
        for (int tick = 0; tick < 1000; ++tick) {  // 45 characters a pair: past the end
            mask->fineScrollTick();
            mask->coarseScrollTick();
        }
        Release(game.control, down);
        QVERIFY(Report(mask)->verticalScrollBar()->value() > 0);
        QCOMPARE(Caret(mask), Report(mask)->document()->characterCount() - 1);
    }

    void aMoveOverTheWindowLetsGoOfTheArrows()
    {
        Game game;
        RecordServers(game.state, 1, 20);
        MaskViewer* mask = OpenMask(game);
        // Released away from the arrow, then moved over the background between heading and report.
        const QPoint background = mask->mapTo(game.control, QPoint(mask->width() / 2, 30));
        Press(game.control, Centre(game, mask, "downArrow"));
        Release(game.control, background);
        MoveTo(game.control, background + QPoint(3, 0));
        QVERIFY(!Scrolling(mask));

        Press(game.control, Centre(game, mask, "upArrow"));
        QVERIFY(Scrolling(mask));
        mask->releaseArrows();
        QVERIFY(!Scrolling(mask));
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial box on the control center: the arrows, the step counter and texts, and F2.
#include <QTest>

#include "ControlTestSupport.h"
#include "ui/control/ControlLabel.h"

using namespace controltest;

// Each test gets a fresh fixture from init(), so every control center starts at step 1.
class TutorialWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<ControlFixture> f;

private slots:
    void initTestCase() { menutest::IsolateSettings(m_settings); }
    void init() { f = std::make_unique<ControlFixture>(); }
    void cleanup() { f.reset(); }

    void everyStepFitsAboveItsArrows()
    {
        ControlCenter* c = f->control;
        auto* text = Part<QLabel>(c, "tutorialText");
        QWidget* next = Part(c, "tutorialNext");
        // Steps 1 to 11 are checked one by one, advancing after each check. The word-wrapped label
        // must fit its text in its own height, above the next arrow.
        for (int step = 1; step <= 11; ++step) {
            const int needed = text->heightForWidth(text->width());
            QVERIFY2(needed <= text->height(), qPrintable(QString("step %1 needs %2 px").arg(step).arg(needed)));
            QVERIFY(text->geometry().bottom() < next->geometry().top());
            c->nextTutorialStep();
        }
    }

    void arrowsPageThroughElevenSteps()
    {
        ControlCenter* c = f->control;
        QWidget* next = Part(c, "tutorialNext");
        QWidget* previous = Part(c, "tutorialPrevious");
        QVERIFY(Part(c, "tutorialBox")->isVisible());
        QCOMPARE(TextOf(c, "tutorialCounter"), QString("Step 1 of 11"));
        QCOMPARE(TextOf(c, "tutorialText"), QString("This green window will show you how to crack your first password, "
                                                    "and how to access your first server.\n\nClick the arrow button to continue."));
        QVERIFY(next->isVisible());
        QVERIFY(!previous->isVisible());
        QCOMPARE(TextOf(c, "tutorialHint"), QString("Press F2 to hide or show this window."));

        // Ten clicks on the arrow's centre, mapped into the control center, take step 1 to step
        // 11.
        for (int step = 2; step <= 11; ++step)
            uitest::Click(c, next->mapTo(c, next->rect().center()));
        QCOMPARE(c->tutorialStep(), 11);
        QCOMPARE(TextOf(c, "tutorialCounter"), QString("Step 11 of 11"));
        QVERIFY(TextOf(c, "tutorialText").endsWith("Good Luck, Agent."));
        // On the last step only the previous arrow shows; on the first, only the next arrow.
        QVERIFY(!next->isVisible());
        QVERIFY(previous->isVisible());

        c->previousTutorialStep();
        QCOMPARE(TextOf(c, "tutorialCounter"), QString("Step 10 of 11"));
        QVERIFY(TextOf(c, "tutorialText").endsWith("Your account number is transfer money to is 482690"));
        QVERIFY(next->isVisible());
        // Nine more steps back go from 10 to 1.
        for (int step = 9; step >= 1; --step)
            c->previousTutorialStep();
        QCOMPARE(c->tutorialStep(), 1);
        QVERIFY(!previous->isVisible());
        QVERIFY(next->isVisible());
    }

    void f2HidesAndShowsKeepingTheStepAndANewControlCenterStartsAtOne()
    {
        ControlCenter* c = f->control;
        // Four advances lead to step 5, which must survive hiding and showing.
        for (int i = 0; i < 4; ++i)
            c->nextTutorialStep();
        // Focus is given to the control center so the F2 key events reach it.
        c->activateWindow();
        c->setFocus();
        uitest::Key(c, Qt::Key_F2);
        QVERIFY(!Part(c, "tutorialBox")->isVisible());
        uitest::Key(c, Qt::Key_F2);
        QVERIFY(Part(c, "tutorialBox")->isVisible());
        QCOMPARE(TextOf(c, "tutorialCounter"), QString("Step 5 of 11"));

        // F2 while typing into the quick list's entry box still reaches the tutorial.
        c->addTypedEntry();
        uitest::Key(c, Qt::Key_F2);
        QVERIFY(!Part(c, "tutorialBox")->isVisible());

        // Close, then Settle() to delete it. The next control center starts at step 1 and shows
        // the box again.
        c->close();
        f->Settle();
        c = f->Open();
        QVERIFY(Part(c, "tutorialBox")->isVisible());
        QCOMPARE(c->tutorialStep(), 1);
    }
};

QTEST_MAIN(TutorialWindowTest)
#include "TutorialWindowTest.moc"

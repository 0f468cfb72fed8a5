// The tutorial box on the control center: the arrows, the step counter and texts, and F2.
#include <QTest>

#include "ControlTestSupport.h"
#include "ui/control/ControlLabel.h"

using namespace controltest;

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
        for (int step = 1; step <= 11; ++step) {
            const int needed = c->Label19->heightForWidth(c->Label19->width());
            QVERIFY2(needed <= c->Label19->height(), qPrintable(QString("step %1 needs %2 px").arg(step).arg(needed)));
            QVERIFY(c->Label19->geometry().bottom() < c->Image1->geometry().top());
            c->Image1_Click();
        }
    }

    void arrowsPageThroughElevenSteps()
    {
        ControlCenter* c = f->control;
        QVERIFY(c->Picture2->isVisible());
        QCOMPARE(c->Label21->text(), QString("Step 1 of 11"));
        QCOMPARE(c->Label19->text(), QString("This green window will show you how to crack your first password, "
                                             "and how to access your first server.\n\nClick the arrow button to continue."));
        QVERIFY(c->Image1->isVisible());
        QVERIFY(!c->Image2->isVisible());
        QCOMPARE(c->Label20->text(), QString("Press F2 to hide or show this window."));

        for (int step = 2; step <= 11; ++step)
            uitest::Click(c, c->Image1->mapTo(c, c->Image1->rect().center()));
        QCOMPARE(c->TutorialStep(), 11);
        QCOMPARE(c->Label21->text(), QString("Step 11 of 11"));
        QVERIFY(c->Label19->text().endsWith("Good Luck, Agent."));
        QVERIFY(!c->Image1->isVisible());
        QVERIFY(c->Image2->isVisible());

        c->Image2_Click();
        QCOMPARE(c->Label21->text(), QString("Step 10 of 11"));
        QVERIFY(c->Label19->text().endsWith("Your account number is transfer money to is 482690"));
        QVERIFY(c->Image1->isVisible());
        for (int step = 9; step >= 1; --step)
            c->Image2_Click();
        QCOMPARE(c->TutorialStep(), 1);
        QVERIFY(!c->Image2->isVisible());
        QVERIFY(c->Image1->isVisible());
    }

    void f2HidesAndShowsKeepingTheStepAndANewControlCenterStartsAtOne()
    {
        ControlCenter* c = f->control;
        for (int i = 0; i < 4; ++i)
            c->Image1_Click();
        c->activateWindow();
        c->setFocus();
        uitest::Key(c, Qt::Key_F2);
        QVERIFY(!c->Picture2->isVisible());
        uitest::Key(c, Qt::Key_F2);
        QVERIFY(c->Picture2->isVisible());
        QCOMPARE(c->Label21->text(), QString("Step 5 of 11"));

        // F2 while typing into the quick list's entry box still reaches the tutorial.
        c->addTypedEntry();
        uitest::Key(c, Qt::Key_F2);
        QVERIFY(!c->Picture2->isVisible());

        c->close();
        f->Settle();
        c = f->Open();
        QVERIFY(c->Picture2->isVisible());
        QCOMPARE(c->TutorialStep(), 1);
    }
};

QTEST_MAIN(TutorialWindowTest)
#include "TutorialWindowTest.moc"

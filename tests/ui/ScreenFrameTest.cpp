// SPDX-License-Identifier: GPL-3.0-or-later
// What the start screen, the main menu and the control center share: the key preview that sees the
// screen's keys first and goes deaf while a modal box is open, and the light stepping along its row.
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/FloatingWindow.h"
#include "platform/ModalLoop.h"
#include "platform/ScreenFrame.h"
#include "platform/Twips.h"

class ScreenFrameTest : public QObject {
    Q_OBJECT

private slots:
    void keyPreviewSeesTheScreensKeysButNotAFloatingWindowsNorUnderAModalBox()
    {
        QWidget screen;
        screen.resize(400, 300);
        auto* field = new QLineEdit(&screen);
        auto* window = new FloatingWindow(&screen, 3000, 2000);
        auto* windowField = new QLineEdit(window);
        QList<int> seen;
        new ScreenKeyPreview(&screen, [&seen](QKeyEvent* event, QWidget*) {
            seen << event->key();
            return event->key() == Qt::Key_F1;  // uses F1, lets the rest through
        });
        screen.show();

        QTest::keyClick(field, Qt::Key_F1);
        QTest::keyClick(field, Qt::Key_A);
        QCOMPARE(seen, (QList<int>{Qt::Key_F1, Qt::Key_A}));
        QCOMPARE(field->text(), QString("a"));  // a used key never reaches the control

        QTest::keyClick(windowField, Qt::Key_B);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(windowField->text(), QString("b"));

        auto* box = new QWidget(&screen);
        QTimer::singleShot(0, [&] {
            QTest::keyClick(field, Qt::Key_F1);
            QTest::keyClick(field, Qt::Key_C);
            box->close();
        });
        RunModal(box);
        QCOMPARE(seen.size(), 2);  // swallowed before the preview sees them
        QCOMPARE(field->text(), QString("a"));
    }

    void lightStepsToTheEndOfItsRowThenStartsAgain()
    {
        QWidget row;
        auto* shape = new QWidget(&row);
        shape->move(0, 7);
        SteppingLight light(shape, 100, 300, 120);
        QList<int> lefts;
        for (int i = 0; i < 5; ++i) {
            light.step();
            lefts << light.leftTwips();
        }
        QCOMPARE(lefts, (QList<int>{220, 340, 100, 220, 340}));
        QCOMPARE(shape->pos(), QPoint(TwipsToPixels(340), 7));
    }
};

QTEST_MAIN(ScreenFrameTest)
#include "ScreenFrameTest.moc"

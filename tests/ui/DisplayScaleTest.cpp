// SPDX-License-Identifier: GPL-3.0-or-later
// The play area fitted to the monitor the game opens on. Two monitors side by side, the primary one
// 1600 x 900 and another 1920 x 1200: fitted to the primary, the play area is 1200 x 900; fitted to
// the desktop that holds both (3520 x 1200) it would be 1600 x 1200, taller than its monitor.
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "MenuTestSupport.h"
#include "support/OffscreenScreens.h"
#include "platform/DisplayScale.h"
#include "platform/GameSettings.h"

namespace {

constexpr double LaptopFactor = 900.0 / 768;

int PrimaryHeight()
{
    return QGuiApplication::primaryScreen()->geometry().height();
}

} // namespace

class DisplayScaleTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase() { menutest::IsolateSettings(m_settings); }

    void fitScreenFillsThePrimaryMonitorOnly()
    {
        GameSettings settings;
        ChooseFitScreen(settings, true);
        const DisplayScale scale = ApplyDisplayScale(settings);
        QCOMPARE(scale.choice, DisplayScale::Choice::FitScreen);
        QCOMPARE(scale.screenName, QString("laptop"));
        QCOMPARE(scale.screen.height, 900);
        QCOMPARE(scale.factor, LaptopFactor);
        // The play area's 768 rows are the monitor's 900, and a window made now is drawn so.
        QCOMPARE(PrimaryHeight(), 768);
        QWidget window;
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), LaptopFactor);
        QVERIFY(DescribeDisplayScale(scale).find("laptop (1600 x 900): factor 1.171875") != std::string::npos);
    }

    void actualSizeTakesTheFactorBack()
    {
        GameSettings settings;
        ChooseFitScreen(settings, false);
        const DisplayScale scale = ApplyDisplayScale(settings);
        QCOMPARE(scale.choice, DisplayScale::Choice::ActualSize);
        QCOMPARE(scale.factor, 1.0);
        QCOMPARE(PrimaryHeight(), 900);
    }

    void thePlayersOwnFactorIsLeftAsQtAppliedIt()
    {
        GameSettings settings;
        ChooseFitScreen(settings, true);
        ApplyDisplayScale(settings);
        for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
            qputenv(variable, "2");
            ChooseFitScreen(settings, false);
            const DisplayScale scale = ApplyDisplayScale(settings);
            qunsetenv(variable);
            QCOMPARE(scale.choice, DisplayScale::Choice::PlayersFactor);
            QCOMPARE(PrimaryHeight(), 768);  // as the fit left it: untouched
        }
    }
};

int main(int argc, char* argv[])
{
    // Qt's offscreen platform with two screens of our own, the first the primary.
    QTemporaryDir dir;
    if (!uitest::UseOffscreenScreens(dir, R"({ "screens": [
        { "name": "laptop", "x": 0, "y": 0, "width": 1600, "height": 900, "logicalDpi": 96, "dpr": 1 },
        { "name": "monitor", "x": 1600, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "dpr": 1 } ] })"))
        return 1;
    QApplication app(argc, argv);
    DisplayScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DisplayScaleTest.moc"

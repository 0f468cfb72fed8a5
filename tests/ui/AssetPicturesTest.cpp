// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the `id` folder is staged by the build, loads through the picture loader, and has
// the size of the control that shows it.
#include <QFile>
#include <QTest>

#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "support/UiTestSupport.h"

class AssetPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsStagedAtItsControlSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("twips");
        const auto add = [](const QStringList& names, QSize twips) {
            for (const QString& name : names)
                QTest::newRow(qPrintable(name)) << name << twips;
        };
        add({"i-01"}, {3765, 2955});                       // message box
        add({"i-02"}, {3765, 3465});                       // tool windows, win screen
        add({"i-04"}, {6135, 3465});                       // server browser
        add({"i-05"}, {5235, 4515});                       // connection
        add({"i-06"}, {9900, 8700});                       // dossier
        add({"i-07"}, {5400, 3840});                       // job debrief
        add({"m-09"}, {3765, 1230});                       // automatic proxy
        add({"m-16"}, {5040, 4215});                       // caught screen
        add({"m-01", "m-05"}, {15360, 11520});             // menu and control center play areas
        add({"a-01", "a-02", "a-03", "a-04", "a-05", "a-06"}, {6495, 6495});
        add({"m-10", "m-20", "m-30", "m-40", "m-50", "m-60", "m-s10", "m-s20", "m-s30", "m-s40", "m-s50",
             "m-s60"},
            {3135, 645});
        add({"l-11", "l-12", "l-s11", "l-s12"}, {2175, 390});
        add({"l-13", "l-14", "l-s13", "l-s14"}, {1200, 300});
        add({"l-15", "l-s15"}, {2175, 375});
        add({"m-12", "m-13", "m-14"}, {450, 285});         // trace lights
        add({"m-06", "m-ss06"}, {255, 300});               // exit image
        add({"m-17"}, {240, 240});                         // view icon
        add({"m-15"}, {480, 480});                         // connection menu bullet
        add({"m-03", "m-s03"}, {2175, 525});               // sign-up submit
        add({"m-04", "m-s04", "m-07", "m-s07", "m-08", "m-s08"}, {2055, 465});  // load box buttons
    }
    void pictureIsStagedAtItsControlSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, twips);
        const std::filesystem::path file = uitest::StagedPaths().assetFile(name.toStdString() + ".imz");
        QFile raw(QString::fromStdString(file.string()));
        QVERIFY2(raw.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(raw.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));  // PNG content under the .imz name
        const QPixmap picture = LoadPicture(file);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(TwipsToPixels(twips.width()), TwipsToPixels(twips.height())));
    }

    void highlightedPicturesDifferFromNormalOnes()
    {
        const auto load = [](const char* name) {
            return LoadPicture(uitest::StagedPaths().assetFile(name)).toImage();
        };
        for (const auto& [normal, lit] : {std::pair{"m-10.imz", "m-s10.imz"}, {"l-11.imz", "l-s11.imz"},
                                          {"m-04.imz", "m-s04.imz"}, {"m-06.imz", "m-ss06.imz"}})
            QVERIFY2(load(normal) != load(lit), normal);
        QVERIFY(load("m-12.imz") != load("m-13.imz"));
        QVERIFY(load("m-13.imz") != load("m-14.imz"));
    }
};

QTEST_MAIN(AssetPicturesTest)
#include "AssetPicturesTest.moc"

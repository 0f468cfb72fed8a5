// SPDX-License-Identifier: GPL-3.0-or-later
// The thin layers over Qt: twips, colours, the picture loader, fills in bands, the game font, the
// settings store.
#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <fontconfig/fontconfig.h>
#include <memory>

#include "platform/BandedFill.h"
#include "platform/DisplayScale.h"
#include "platform/FontConfiguration.h"
#include "platform/GameFont.h"
#include "platform/GameSettings.h"
#include "platform/PictureLoader.h"
#include "platform/PngDownscale.h"
#include "platform/Twips.h"

namespace {

// Writes `bytes` to `name` inside `dir` and returns that path for the loaders. Opening write-only
// truncates, so writing the same name again replaces the file; the prefetch test relies on this.
// The QFile closes when the function returns, so the bytes are on disk before the caller reads
// them.
std::filesystem::path Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return dir.filePath(name).toStdString();
}

// Encodes a plain image of one colour in `format`. By default it is 7 x 5 in (10, 200, 30), the
// size and colour the loading tests check for.
QByteArray Encoded(const char* format, QSize size = QSize(7, 5), QColor colour = QColor(10, 200, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// What `config` makes of a request: the font it picks with every property its rules set (file,
// hinting, antialiasing, ...), as text.
QString Matched(FcConfig* config, const char* request)
{
    // Parses the request, then applies the configuration's rules and then the defaults, in the
    // order fontconfig's own matching expects, so the result carries every property a rule sets.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    // Returns "no match" instead of a pattern when nothing matches. Both patterns are destroyed
    // here, so the function leaks nothing per request.
    FcChar8* text = match ? FcNameUnparse(match) : nullptr;
    const QString matched = text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString("no match");
    FcStrFree(text);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return matched;
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void playAreaFitsTheScreenKeepingItsShape()
    {
        // Each screen paired with the factor expected for it. Every case is the smaller of width /
        // 1024 and height / 768. For example, 1280 x 1024 gives min(1.25, 1.333) = 1.25. A zero
        // screen stays at 1.
        const struct {
            ScreenSize screen;
            double factor;
        } cases[] = {
            {{1920, 1080}, 1080.0 / 768},  // 1440 x 1080, as high as the screen
            {{1024, 768}, 1.0},
            {{2560, 1440}, 1440.0 / 768},
            {{1280, 1024}, 1.25},           // 1280 x 960: the width decides
            {{3840, 2160}, 2160.0 / 768},
            {{800, 600}, 600.0 / 768},      // smaller screens shrink it
            {{1366, 768}, 1.0},
            {{0, 0}, 1.0},
        };
        // QCOMPARE on doubles is fuzzy, so factors such as 1080.0 / 768 need not match to the last
        // bit.
        for (const auto& c : cases) {
            const double factor = FitScreenFactor(c.screen);
            QCOMPARE(factor, c.factor);
            // The scaled 1024 x 768 play area never spills off the screen. The 0 x 0 case is
            // exempt because its factor stays 1.
            QVERIFY(1024 * factor <= c.screen.width || c.screen.width == 0);
            QVERIFY(768 * factor <= c.screen.height || c.screen.height == 0);
        }
    }

    void twipsConvertToTheNearestPixel()
    {
        // The expectations fit 15 twips to a pixel, rounded to the nearest. 22 / 15 is about 1.47,
        // giving 1, and 23 / 15 is about 1.53, giving 2. Negative values round the same way: -8 /
        // 15 is about -0.53, giving -1.
        QCOMPARE(TwipsToPixels(15360), 1024);
        QCOMPARE(TwipsToPixels(3765), 251);
        QCOMPARE(TwipsToPixels(20), 1);   // the pressed offset
        QCOMPARE(TwipsToPixels(22), 1);
        QCOMPARE(TwipsToPixels(23), 2);
        QCOMPARE(TwipsToPixels(-600), -40);
        QCOMPARE(TwipsToPixels(-8), -1);
        // Each of the four values is converted on its own: 3630 / 15 = 242, 4920 / 15 = 328, 3135
        // / 15 = 209 and 645 / 15 = 43.
        QCOMPARE(TwipRect(3630, 4920, 3135, 645), QRect(242, 328, 209, 43));
    }

    void coloursAreBlueGreenRedFromTheLeft()
    {
        // The low byte is red, the next green and the third blue. For 0x00EE6A3E that gives red
        // 0x3E = 62, green 0x6A = 106 and blue 0xEE = 238.
        QCOMPARE(BgrColour(0x00EE6A3E), QColor(62, 106, 238));
        QCOMPARE(BgrColour(0x00008000), QColor(0, 128, 0));
        QCOMPARE(BgrColour(0x000000FF), QColor(255, 0, 0));
        QCOMPARE(BgrColour(0x80FFFFFF), QColor(255, 255, 255));  // the top byte is not a colour
    }

    void pictureFormatComesFromTheContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        // The rows pair names against content. A BMP or JPEG under a misleading extension still
        // loads, so the format is taken from the bytes, not the name.
        QTest::newRow("PNG named .imz") << "m-10.imz" << Encoded("PNG") << true;
        QTest::newRow("BMP named .imz") << "a-01.imz" << Encoded("BMP") << true;
        QTest::newRow("JPEG named .png") << "wrong.png" << Encoded("JPEG") << true;
        QTest::newRow("text named .imz") << "x-09.imz" << QByteArray("alpha\r\nbeta\r\n") << false;
        QTest::newRow("empty file") << "empty.imz" << QByteArray() << false;
        // Only the first 60 bytes of a 64 x 64 PNG are kept, so the file still begins like a PNG
        // but cannot be decoded whole.
        QTest::newRow("truncated PNG") << "cut.imz" << Encoded("PNG", QSize(64, 64)).left(60) << false;
        QTest::newRow("garbage") << "junk.imz" << QByteArray(5000, '\xAB') << false;
    }
    void pictureFormatComesFromTheContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        // Each row gets a fresh temporary folder, so no file is left over from an earlier row.
        const QPixmap picture = LoadPicture(Write(dir, name, bytes));
        QCOMPARE(!picture.isNull(), loads);
        // The 7 x 5 size is Encoded's default.
        if (loads)
            QCOMPARE(picture.size(), QSize(7, 5));
    }

    void missingPictureIsNull()
    {
        // A missing file and a folder both give a null pixmap rather than an error.
        QVERIFY(LoadPicture("/nonexistent/corvexis/id/m-01.imz").isNull());
        QTemporaryDir dir;
        QVERIFY(LoadPicture(dir.path().toStdString()).isNull());  // a folder
    }

    void prefetchedPictureIsHandedOutOnceThenReadAfresh()
    {
        QTemporaryDir dir;
        // `missing` is only a path; no file is ever written there.
        const auto green = Write(dir, "m-01.imz", Encoded("PNG"));
        const auto missing = std::filesystem::path(dir.filePath("m-02.imz").toStdString());
        PicturePrefetch prefetch;
        prefetch.start({green, missing});
        // Blocks until the background decoding is done, so the rewrite below cannot race it.
        prefetch.waitUntilDecoded();
        // The file changes after its decoding: the prefetched picture is the one handed out, once.
        Write(dir, "m-01.imz", Encoded("PNG", QSize(7, 5), Qt::red));
        // The first take returns the green picture decoded before the rewrite. The second take
        // finds nothing kept and reads the file afresh, which now holds red.
        QCOMPARE(prefetch.take(green).toImage().pixelColor(0, 0), QColor(10, 200, 30));
        QCOMPARE(prefetch.take(green).toImage().pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(prefetch.take(missing).isNull());
    }

    void prefetchTellsOnceAPictureIsDecodedAndOnlyAReceiverStillThere()
    {
        QTemporaryDir dir;
        const auto green = Write(dir, "m-01.imz", Encoded("PNG"));
        const auto other = Write(dir, "m-02.imz", Encoded("PNG", QSize(7, 5), Qt::red));
        PicturePrefetch prefetch;
        // Asking before start reports false, not an error.
        QVERIFY(!prefetch.decoded(green));  // not started
        prefetch.start({green, other});
        QObject receiver;
        int told = 0;
        bool decodedWhenTold = false;
        // The callback records whether the picture already counts as decoded when it runs. It
        // must, or a handler taking the picture would find nothing.
        prefetch.whenDecoded(green, &receiver, [&] {
            ++told;
            decodedWhenTold = prefetch.decoded(green);
        });
        auto gone = std::make_unique<QObject>();
        bool goneTold = false;
        prefetch.whenDecoded(other, gone.get(), [&goneTold] { goneTold = true; });
        // The receiver is destroyed before the decoding can finish, so its callback must never
        // run.
        gone.reset();
        // QTRY_COMPARE spins the event loop until the count reaches 1 or the timeout passes, so
        // the notice arrives through the event loop.
        QTRY_COMPARE(told, 1);
        QVERIFY(decodedWhenTold);
        prefetch.waitUntilDecoded();
        // Waiting and then processing events delivers any notice already queued for `other`. If
        // `goneTold` is still false afterwards, none was sent to the dead receiver.
        QCoreApplication::processEvents();
        QVERIFY(!goneTold);
        QCOMPARE(prefetch.take(green).toImage().pixelColor(0, 0), QColor(10, 200, 30));
        // Taking a picture hands it out, so it no longer counts as decoded.
        QVERIFY(!prefetch.decoded(green));  // handed out
        // A picture not started (or taken) is told at once, from the event loop.
        prefetch.whenDecoded(green, &receiver, [&told] { ++told; });
        // The count is still 1 here, so the call queued the notice instead of running it inside
        // whenDecoded. The QTRY below lets the event loop deliver it.
        QCOMPARE(told, 1);
        QTRY_COMPARE(told, 2);
        // At actual size a picture is as quick to decode as its stand-in: there is none.
        prefetch.startStandIn(other);
        QVERIFY(prefetch.takeStandIn(other).isNull());
    }

    void pngReadStraightIntoASmallerSizeMatchesASmoothScale_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1.25 of half") << QSize(100, 75);
        QTest::newRow("1.5 of half") << QSize(120, 90);
        QTest::newRow("odd sizes") << QSize(101, 47);
        QTest::newRow("same size") << QSize(160, 120);
    }
    void pngReadStraightIntoASmallerSizeMatchesASmoothScale()
    {
        // Colour stripes, a gradient and a see-through corner: what the game's pictures have.
        QImage drawn(160, 120, QImage::Format_ARGB32);
        // Red alternates in 7-pixel stripes, green rises by 2 a row (up to 238), blue runs
        // diagonally, and the 30 x 30 top-left corner is fully transparent.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                drawn.setPixelColor(x, y, QColor((x / 7) % 2 ? 230 : 20, y * 2, (x + y) % 256, x < 30 && y < 30 ? 0 : 255));
        QTemporaryDir dir;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        drawn.save(&buffer, "PNG");
        const auto file = Write(dir, "m-01@2x.imz", bytes);

        QFETCH(QSize, size);
        // Compared premultiplied: a see-through pixel's colour is nothing to compare. Qt's smooth
        // scale is an approximate area average: close everywhere on the whole.
        const auto format = QImage::Format_ARGB32_Premultiplied;
        // The callback is handed the file's own size and answers with the size wanted. This one
        // ignores its argument.
        const auto shown = [size](QSize) { return size; };
        const QImage read = ReadPngScaledDown(file, shown).convertToFormat(format);
        const QImage expected = drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(format);
        QCOMPARE(read.size(), size);
        double difference = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = read.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)})
                    difference += std::abs(d);
            }
        // The mean of the absolute differences over all four channels of every pixel must stay
        // under 2 out of 255.
        difference /= 4.0 * size.width() * size.height();
        QVERIFY2(difference < 2.0, qPrintable(QString("mean channel difference %1").arg(difference)));

        // Exactly: the pixel over the see-through corner's edge is as opaque as the part of it that
        // covers opaque pixels.
        const double sx = 160.0 / size.width();
        const double sy = 120.0 / size.height();
        const int px = static_cast<int>(30 / sx);
        const int py = static_cast<int>(30 / sy);
        const double seeThrough = std::clamp(30 - px * sx, 0.0, sx) / sx * std::clamp(30 - py * sy, 0.0, sy) / sy;
        QVERIFY(std::abs(qAlpha(read.pixel(px, py)) - 255 * (1 - seeThrough)) <= 1.0);

        // One column wider than the 160 x 120 source gives null, so the reader never enlarges.
        QVERIFY(ReadPngScaledDown(file, [](QSize) { return QSize(161, 120); }).isNull());  // never blown up
        // Half a PNG cannot be decoded, so the reader returns null, not a partial image.
        QVERIFY(ReadPngScaledDown(Write(dir, "cut.imz", bytes.left(bytes.size() / 2)), shown).isNull());
    }

    // Filled in bands, a background, a grid's upright line and a frame take the pixels one fill,
    // the line and drawRect take: no row twice (a see-through colour would show it), none left out.
    void bandedFillsTakeTheSamePixels_data()
    {
        // The shape numbers select the cases in the switch below. 2 and 3 both fall to its default
        // branch.
        QTest::addColumn<int>("shape");
        QTest::newRow("gradient over the whole screen") << 0;
        QTest::newRow("see-through column, as a line") << 1;
        QTest::newRow("opaque frame") << 2;
        QTest::newRow("see-through frame, inset") << 3;
    }

    void bandedFillsTakeTheSamePixels()
    {
        QFETCH(int, shape);
        // Odd sizes, so bands cannot divide the area evenly and the last band must be cut short.
        const QRect area(0, 0, 341, 283);
        QLinearGradient gradient(0, 0, 0, area.height());
        gradient.setColorAt(0.0, QColor(12, 20, 16));
        gradient.setColorAt(1.0, QColor(3, 6, 4));
        // Partly transparent, so a row painted twice would come out darker than a row painted once
        // and the comparison would catch it.
        const QColor seeThrough(51, 255, 102, 90);
        QImage ground(area.size(), QImage::Format_ARGB32_Premultiplied);
        ground.fill(QColor(40, 30, 20));
        // Draws on a fresh copy of the ground each time, either in bands or with the single Qt
        // call, so the two results can be compared pixel for pixel.
        const auto draw = [&](bool banded) {
            QImage image = ground.copy();
            QPainter painter(&image);
            switch (shape) {
            case 0:
                banded ? FillInBands(painter, area, gradient) : painter.fillRect(area, gradient);
                break;
            case 1:
                painter.setPen(seeThrough);
                banded ? FillInBands(painter, QRect(16, 0, 1, area.height()), seeThrough)
                       : painter.drawLine(16, 0, 16, area.height());
                break;
            default: {
                // drawRect with a one-pixel pen covers one more column and row than the
                // rectangle's size. Shrinking by one keeps the opaque frame inside the 341 x 283
                // image, and the inset frame lies well inside it.
                const QRect frame = shape == 2 ? area.adjusted(0, 0, -1, -1) : area.adjusted(3, 3, -4, -4);
                const QColor colour = shape == 2 ? QColor(62, 106, 238) : seeThrough;
                painter.setPen(colour);
                banded ? FrameInBands(painter, frame, colour) : painter.drawRect(frame);
            }
            }
            return image;
        };
        const QImage once = draw(false);
        // Proves the plain drawing changed something, so the equality below cannot pass on an
        // untouched image.
        QVERIFY(once != ground);
        QCOMPARE(draw(true), once);
    }

    // Read ahead of Qt, the font configuration holds the fonts FcInit's holds and makes of a
    // request what it makes: the same fonts with the same rendering.
    void fontConfigurationIsTheOneFcInitReads()
    {
        // Older fontconfig versions are skipped, as the QSKIP message gives.
        if (FcGetVersion() < 21391)
            QSKIP("this fontconfig's own start is left as it is");
        // Both configurations belong to the test and are destroyed at its end.
        FcConfig* ours = ReadFontConfiguration();
        QVERIFY(ours);
        FcConfig* standard = FcInitLoadConfigAndFonts();
        QVERIFY(standard);
        // Lists the file of every system font, sorted so that load order does not affect the
        // comparison.
        const auto files = [](FcConfig* config) {
            QStringList names;
            if (const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem))
                for (int i = 0; i < fonts->nfont; ++i) {
                    FcChar8* file = nullptr;
                    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                        names << QString::fromUtf8(reinterpret_cast<const char*>(file));
                }
            names.sort();
            return names;
        };
        // A non-empty list makes sure the equality below compares real fonts.
        QVERIFY(!files(standard).isEmpty());
        QCOMPARE(files(ours), files(standard));
        // The pixel sizes are those GameFont derives from the game's point sizes, along with a
        // generic family and a mono face.
        for (const char* request : {"Verdana:pixelsize=13:weight=200", "DejaVu Sans:pixelsize=11", "DejaVu Sans Mono:pixelsize=12",
                                    "sans-serif:pixelsize=27:bold", "Bitstream Vera Sans:pixelsize=9"})
            QCOMPARE(Matched(ours, request), Matched(standard, request));
        FcConfigDestroy(ours);
        FcConfigDestroy(standard);
    }

    void verdanaIsDrawnWithDejaVuSans()
    {
        InstallFontSubstitutions();
        // Points become pixels at 4/3: 8.25 × 4 / 3 = 11 and 14.25 × 4 / 3 = 19.
        const QFont font = GameFont(8.25, true);
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(GameFont(14.25).pixelSize(), 19);
        QVERIFY(font.bold());
        QCOMPARE(QFontInfo(font).family(), QString("DejaVu Sans"));

        // Named by its installed family, the game font is the very face "Verdana" resolves to.
        for (const double points : {6.75, 8.25, 9.75, 14.25, 20.25})
            for (const bool bold : {false, true}) {
                // Asks for "Verdana" plainly, with only a sans-serif hint, to find the face that
                // name resolves to once the substitutions are installed.
                QFont asked("Verdana");
                asked.setStyleHint(QFont::SansSerif);
                asked.setPixelSize(GameFont(points, bold).pixelSize());
                asked.setBold(bold);
                const QFontInfo expected(asked);
                const QFontInfo got(GameFont(points, bold));
                QCOMPARE(got.family(), expected.family());
                QCOMPARE(got.styleName(), expected.styleName());
                QCOMPARE(got.pixelSize(), expected.pixelSize());
                QCOMPARE(got.weight(), expected.weight());
            }
    }

    void gameFamilyIsTheFirstInstalledOfItsTypefaces_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("family");
        // The answer follows the typefaces' own order, not the installed list. DejaVu Sans comes
        // first in the list, yet Verdana wins.
        QTest::newRow("Verdana before its stand-ins") << QStringList{"DejaVu Sans", "Verdana"} << "Verdana";
        QTest::newRow("DejaVu Sans") << QStringList{"Noto Sans", "DejaVu Sans"} << "DejaVu Sans";
        QTest::newRow("Bitstream Vera Sans") << QStringList{"Bitstream Vera Sans", "Noto Sans"} << "Bitstream Vera Sans";
        // A foundry in brackets is ignored, and the match ignores case but returns the canonical
        // spelling.
        QTest::newRow("listed with its foundry") << QStringList{"DejaVu Sans [PfEd]"} << "DejaVu Sans";
        QTest::newRow("any case") << QStringList{"verdana"} << "Verdana";
        // Only whole names match, so "DejaVu Sans Mono" does not count as DejaVu Sans. With
        // nothing matching, the family falls back to Verdana.
        QTest::newRow("a longer name is another family") << QStringList{"DejaVu Sans Mono", "DejaVu Sans Condensed"}
                                                          << "Verdana";
        QTest::newRow("none installed") << QStringList{} << "Verdana";
    }

    void gameFamilyIsTheFirstInstalledOfItsTypefaces()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, family);
        QCOMPARE(InstalledGameFamily(installed), family);
    }

    void settingsStoreAbsentKeysCountAsOn()
    {
        QTemporaryDir config;
        // Points the store at an empty folder before its first use in this program. The next
        // test's settings file lies in the folder set here.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // Each GameSettings() is a new object, so a value set through one and read through the
        // next has gone through the shared store.
        QVERIFY(GameSettings().isOn(SettingKey::PlayMusic));
        GameSettings().setValue(SettingKey::PlayMusic, "0");
        QVERIFY(!GameSettings().isOn(SettingKey::PlayMusic));
        QCOMPARE(GameSettings().value(SettingKey::PlayMusic), QString("0"));
        GameSettings().setValue(SettingKey::PlayMusic, "1");
        QVERIFY(GameSettings().isOn(SettingKey::PlayMusic));
        // DisplayConf was never set, so the given default comes back.
        QCOMPARE(GameSettings().value(SettingKey::DisplayConf, "1"), QString("1"));
        QVERIFY(QFile::exists(config.filePath("Corvexis/Corvexis.ini")));
    }

    void settingsStoreWritesTheFileOnlyForAChangedValue()
    {
        // Stores 2 first, so the hand-written file below matches the store's own value.
        GameSettings().setValue(SettingKey::DisplayConf, "2");
        // Laid out by hand, as Qt would not write it: storing the value it holds leaves it as it is.
        const QByteArray handWritten = "[Settings]\n; the player's own note\nDisplayConf = 2\nPlayMusic = 0\n";
        // Where the store is (the folder Qt found at its first use in this test program).
        QFile file(QSettings(QSettings::IniFormat, QSettings::UserScope, "Corvexis", "Corvexis").fileName());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(handWritten);
        file.close();
        // Storing the value the file already holds must leave its bytes, note and spacing
        // untouched.
        GameSettings().setValue(SettingKey::DisplayConf, "2");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), handWritten);
        file.close();
        // Another value is stored, and the others are kept.
        GameSettings().setValue(SettingKey::DisplayConf, "3");
        QCOMPARE(GameSettings().value(SettingKey::DisplayConf), QString("3"));
        // PlayMusic = 0 from the hand-written file survives the write of DisplayConf.
        QVERIFY(!GameSettings().isOn(SettingKey::PlayMusic));
    }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"

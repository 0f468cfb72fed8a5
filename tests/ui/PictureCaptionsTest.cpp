// SPDX-License-Identifier: GPL-3.0-or-later
// The words on the game's pictures, drawn by the game over the picture files: every caption fits
// its room in English and in the German translation (when the build has one, tests/CMakeLists.txt), at actual size and scaled to fit a 1920 x 1080
// screen, without eliding and no smaller than the smallest caption size; a text too long for its
// room is made smaller and then elided; a loaded picture shows its words where the picture's
// design puts them, in the player's language, and the picture files hold none.
#include <QCoreApplication>
#include <QImageReader>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "platform/CaptionStyle.h"
#include "platform/PictureCaptions.h"
#include "platform/PictureLoader.h"
#include "support/UiTestSupport.h"

namespace {

// The play area fitted to a 1920 x 1080 screen: 1440 x 1080.
constexpr double FitScreenRatio = 1080.0 / 768.0;

const PictureCaption& CaptionOf(const char* picture, const char* english)
{
    for (const PictureCaption& caption : PictureCaptions())
        if (QLatin1String(caption.picture) == QLatin1String(picture) && QString(caption.english) == english)
            return caption;
    qFatal("no caption \"%s\" on %s", english, picture);
}

QImage Raw(const char* picture)
{
    QImageReader reader(QString::fromStdString(uitest::StagedPaths().assetFile(picture).string()), "png");
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class PictureCaptionsTest : public QObject {
    Q_OBJECT

private:
    // Puts the German translation in place, or takes it away.
    void useGerman(bool german)
    {
        if (m_german) {
            QCoreApplication::removeTranslator(m_german.get());
            m_german.reset();
        }
        if (!german)
            return;
#ifdef CORVEXIS_TEST_CAPTIONS_GERMAN_QM
        m_german = std::make_unique<QTranslator>();
        QVERIFY2(m_german->load(QStringLiteral(CORVEXIS_TEST_CAPTIONS_GERMAN_QM)), CORVEXIS_TEST_CAPTIONS_GERMAN_QM);
        QCoreApplication::installTranslator(m_german.get());
#endif
    }

    std::unique_ptr<QTranslator> m_german;

private slots:
    void cleanup() { useGerman(false); }

    void everyCaptionFitsItsRoomWhole_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<double>("ratio");
        QTest::newRow("English, actual size") << false << 1.0;
        QTest::newRow("English, fit screen") << false << FitScreenRatio;
#ifdef CORVEXIS_TEST_CAPTIONS_GERMAN_QM
        QTest::newRow("German, actual size") << true << 1.0;
        QTest::newRow("German, fit screen") << true << FitScreenRatio;
#endif
    }
    void everyCaptionFitsItsRoomWhole()
    {
        QFETCH(bool, german);
        QFETCH(double, ratio);
        useGerman(german);
        QStringList problems;
        for (const PictureCaption& caption : PictureCaptions()) {
            const QString text = TranslatedCaption(caption);
            if (german && m_german->translate("Captions", caption.english).isEmpty())
                problems << QString("\"%1\" has no German").arg(caption.english);
            const CaptionFit fit = FitCaption(caption, text, ratio);
            if (!fit.whole)
                problems << fit.problem;
            if (fit.font.pixelSize() < std::min<double>(caption.font.pixelSize(), style::SmallestCaptionPixels))
                problems << QString("\"%1\" drawn at %2 px").arg(text).arg(fit.font.pixelSize());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void aTextTooLongIsMadeSmallerThenElided_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("as designed") << "NEW AGENT" << true << false;
        QTest::newRow("a little longer: smaller") << "NEW AGENT AGENT" << true << true;
        QTest::newRow("far too long: elided") << "NEW AGENT, NEW AGENT, NEW AGENT, NEW AGENT" << false << true;
    }
    void aTextTooLongIsMadeSmallerThenElided()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(bool, smaller);
        const PictureCaption& item = CaptionOf("m-10.imz", "NEW AGENT");
        const CaptionFit fit = FitCaption(item, text, 1.0);
        QCOMPARE(fit.whole, whole);
        QCOMPARE(fit.font.pixelSize() < item.font.pixelSize(), smaller);
        QVERIFY(fit.font.pixelSize() >= style::SmallestCaptionPixels);
        QVERIFY(QFontMetricsF(fit.font).horizontalAdvance(fit.shown) <= item.fitWidth);
        QCOMPARE(fit.shown == text, whole);
        if (!whole)
            QVERIFY(fit.shown.endsWith(QChar(0x2026)));
    }

    void aLoadedPictureShowsItsWordsOnlyInTheirRooms()
    {
        // The file holds the plate alone; the loaded picture differs from it inside the captions'
        // rooms (with the glow's spread) and nowhere else.
        for (const char* picture : {"m-s10.imz", "a-06.imz", "m-16.imz"}) {
            const QImage raw = Raw(picture);
            const QImage shown = LoadPicture(uitest::StagedPaths().assetFile(picture))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown.size(), raw.size());
            QRegion rooms;
            for (const PictureCaption& caption : PictureCaptions())
                if (QLatin1String(caption.picture) == QLatin1String(picture))
                    rooms += caption.area.adjusted(-caption.glow - 1, -caption.glow - 1, caption.glow + 1, caption.glow + 1)
                                 .toAlignedRect();
            int inside = 0;
            for (int y = 0; y < raw.height(); ++y)
                for (int x = 0; x < raw.width(); ++x)
                    if (raw.pixel(x, y) != shown.pixel(x, y)) {
                        QVERIFY2(rooms.contains(QPoint(x, y)), qPrintable(QString("%1 at %2,%3").arg(picture).arg(x).arg(y)));
                        ++inside;
                    }
            QVERIFY2(inside > 100, picture);
        }
    }

#ifdef CORVEXIS_TEST_CAPTIONS_GERMAN_QM
    void aLoadedPictureShowsItsWordsInThePlayersLanguage()
    {
        const auto plate = [] { return LoadPicture(uitest::StagedPaths().assetFile("m-10.imz")).toImage(); };
        const QImage english = plate();
        useGerman(true);
        const QImage german = plate();
        QVERIFY(german != english);
        useGerman(false);
        QCOMPARE(plate(), english);
    }
#endif

    void aPictureOfAnotherSizeIsLeftAlone()
    {
        // A picture replaced by one of another size: its words would land in the wrong places.
        QImage other(40, 20, QImage::Format_ARGB32_Premultiplied);
        other.fill(Qt::black);
        const QImage before = other;
        DrawPictureCaptions(other, "m-10.imz");
        QCOMPARE(other, before);
        // The right size, and the words are drawn.
        QImage plate(209, 43, QImage::Format_ARGB32_Premultiplied);
        plate.fill(Qt::black);
        const QImage bare = plate;
        DrawPictureCaptions(plate, "m-10.imz");
        QVERIFY(plate != bare);
    }
};

QTEST_MAIN(PictureCaptionsTest)
#include "PictureCaptionsTest.moc"

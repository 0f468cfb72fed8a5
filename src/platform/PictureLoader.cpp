// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureLoader.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/PictureCaptions.h"
#include "platform/PngDownscale.h"

namespace {

// How long the decoding thread waits for more work before it ends.
constexpr int IdleThreadEndsAfterMs = 2000;

// The formats a picture of the game may be in, tried in turn on the file's content. Only these
// decoders ever see a file: the many other image plugins of the system are never asked to parse it.
constexpr const char* PictureFormats[] = {"png", "bmp", "gif", "jpeg", "ico"};

QImage ReadPicture(const std::filesystem::path& file)
{
    QFile device(QString::fromStdString(file.string()));
    if (!device.open(QIODevice::ReadOnly))
        return QImage();
    for (const char* format : PictureFormats) {
        device.seek(0);
        // The suffix (".imz") says nothing; each decoder checks the content itself.
        QImageReader reader(&device, format);
        reader.setDecideFormatFromContent(false);
        if (!reader.canRead())
            continue;
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return QImage();
}

} // namespace

double DisplayPixelRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QPixmap CanvasPixmap(const QSize& size)
{
    const double ratio = DisplayPixelRatio();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

namespace {

// The picture as it is shown at `ratio` display pixels per window pixel, without its words.
QImage DecodeBarePicture(const std::filesystem::path& file, double ratio)
{
    if (ratio == 1.0)
        return ReadPicture(file);
    // Scaled up: the picture drawn at twice the size (NAME@2x.imz beside NAME.imz), brought down
    // to the display's size, stays sharp; the plain picture blown up is the fallback.
    std::filesystem::path large = file;
    large.replace_filename(file.stem().string() + "@2x" + file.extension().string());
    if (ratio < 2.0) {
        // Most pictures are PNG: read straight into the size shown, without the large one whole.
        QImage shown = ReadPngScaledDown(large, [ratio](QSize drawn) { return (drawn / 2) * ratio; });
        if (!shown.isNull()) {
            shown.setDevicePixelRatio(ratio);
            return shown;
        }
    }
    QImage image = ReadPicture(large);
    QSize size = image.size() / 2;
    if (image.isNull()) {
        image = ReadPicture(file);
        size = image.size();
    }
    if (image.isNull())
        return QImage();
    QImage shown = image.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    return shown;
}

// Whether a 32-bit picture with an alpha channel has a pixel that is not fully opaque.
bool HasTranslucentPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return true;
    }
    return false;
}

// The picture in the pixel format a pixmap on the screen keeps: an opaque one as RGB32, one with
// translucent pixels premultiplied. The pixels stay the same, and the pixmap made of it on the UI
// thread takes the picture as it is, where it would otherwise look at every pixel and convert it.
QImage InScreenFormat(QImage image)
{
    const QImage::Format format = image.format();
    if (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return image;
    if (!HasTranslucentPixel(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);  // alpha 255 everywhere: the same bytes
    else if (format == QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// The picture as it is shown at `ratio` display pixels per window pixel, with its words drawn over
// it in the player's language at that size. Safe on any thread: the words of the menu's pictures,
// the glowing ones slow to draw, are drawn ahead with the pictures on the prefetch thread.
QImage DecodePicture(const std::filesystem::path& file, double ratio)
{
    QImage image = DecodeBarePicture(file, ratio);
    if (!image.isNull()) {
        image.setDevicePixelRatio(ratio);
        DrawPictureCaptions(image, file.filename().string());
        image = InScreenFormat(std::move(image));
    }
    return image;
}

// A decoded picture ready for the UI thread to draw; null for a picture that could not be read.
QPixmap ShownPicture(QImage image, double ratio)
{
    if (image.isNull())
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

// A picture to be decoded ahead. Whoever claims it first decodes it: the prefetch thread, or a
// take that comes before the thread has reached it and would otherwise wait.
struct PicturePrefetch::Picture {
    Picture(std::filesystem::path file, double ratio) : file(std::move(file)), ratio(ratio), result(decoded.get_future())
    {
    }
    bool ready() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Called by the thread once it has decoded the picture.
    void tellDecoded()
    {
        std::function<void()> then;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            then = std::move(onDecoded);
        }
        if (then)
            then();
    }

    const std::filesystem::path file;
    const double ratio;
    std::atomic<bool> claimed{false};
    std::promise<QImage> decoded;
    // Got once, by the one take: the picture moves out, shared with nothing, so the pixmap made of
    // it needs no copy.
    std::future<QImage> result;
    std::mutex mutex;
    std::function<void()> onDecoded;  // under `mutex`
};

PicturePrefetch::PicturePrefetch() : m_thread(std::make_unique<QThreadPool>())
{
    m_thread->setMaxThreadCount(1);
    // The thread keeps fonts of its own for the words it draws; idle for two seconds it ends and
    // they go with it; a later start makes a new thread.
    m_thread->setExpiryTimeout(IdleThreadEndsAfterMs);
}

PicturePrefetch::~PicturePrefetch() = default;

void PicturePrefetch::start(const std::vector<std::filesystem::path>& files)
{
    startAt(files, DisplayPixelRatio(), m_pictures);
}

void PicturePrefetch::startStandIn(const std::filesystem::path& file)
{
    if (DisplayPixelRatio() > 1.0)
        startAt({file}, 1.0, m_standIns);
}

void PicturePrefetch::startAt(const std::vector<std::filesystem::path>& files, double ratio, Pictures& into)
{
    std::vector<std::shared_ptr<Picture>> decodes;
    for (const std::filesystem::path& file : files) {
        if (into.count(file))
            continue;
        decodes.push_back(std::make_shared<Picture>(file, ratio));
        into[file] = decodes.back();
    }
    // The task owns what it decodes: a picture taken meanwhile stays alive until it is done.
    if (!decodes.empty())
        m_thread->start([decodes] {
            for (const std::shared_ptr<Picture>& picture : decodes)
                if (!picture->claimed.exchange(true)) {
                    picture->decoded.set_value(DecodePicture(picture->file, picture->ratio));
                    picture->tellDecoded();
                }
        });
}

bool PicturePrefetch::decoded(const std::filesystem::path& file) const
{
    const auto prefetched = m_pictures.find(file);
    return prefetched != m_pictures.end() && prefetched->second->ratio == DisplayPixelRatio()
           && prefetched->second->ready();
}

void PicturePrefetch::whenDecoded(const std::filesystem::path& file, QObject* receiver, std::function<void()> then)
{
    // Posted to the UI thread, whichever thread tells.
    auto post = [receiver = QPointer<QObject>(receiver), then = std::move(then)] {
        QMetaObject::invokeMethod(
            qApp,
            [receiver, then] {
                if (receiver)
                    then();
            },
            Qt::QueuedConnection);
    };
    const auto prefetched = m_pictures.find(file);
    if (prefetched == m_pictures.end())
        return post();
    Picture& picture = *prefetched->second;
    const std::lock_guard<std::mutex> lock(picture.mutex);
    if (picture.ready())
        post();
    else
        picture.onDecoded = std::move(post);
}

QPixmap PicturePrefetch::takeStandIn(const std::filesystem::path& file)
{
    if (!m_standIns.count(file))
        return QPixmap();
    return takeFrom(m_standIns, file, 1.0);
}

void PicturePrefetch::waitUntilDecoded()
{
    m_thread->waitForDone();
}

QPixmap PicturePrefetch::take(const std::filesystem::path& file)
{
    // The picture itself makes its stand-in needless: it goes, taken or not.
    m_standIns.erase(file);
    return takeFrom(m_pictures, file, DisplayPixelRatio());
}

QPixmap PicturePrefetch::takeFrom(Pictures& pictures, const std::filesystem::path& file, double ratio)
{
    QImage image;
    const auto prefetched = pictures.find(file);
    if (prefetched != pictures.end()) {
        // Handed out once: the window keeps the picture from here on.
        const std::shared_ptr<Picture> picture = prefetched->second;
        pictures.erase(prefetched);
        if (picture->claimed.exchange(true) && picture->ratio == ratio)
            image = picture->result.get();  // decoded, or being decoded, by the thread
    }
    if (image.isNull())
        image = DecodePicture(file, ratio);
    return ShownPicture(std::move(image), ratio);
}

QPixmap TakePicture(PicturePrefetch* prefetched, const std::filesystem::path& file)
{
    return prefetched ? prefetched->take(file) : LoadPicture(file);
}

QPixmap LoadPicture(const std::filesystem::path& file)
{
    const double ratio = DisplayPixelRatio();
    return ShownPicture(DecodePicture(file, ratio), ratio);
}

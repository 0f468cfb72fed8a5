#include "platform/PictureLoader.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace {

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

QPixmap LoadPicture(const std::filesystem::path& file)
{
    const double ratio = DisplayPixelRatio();
    if (ratio == 1.0)
        return QPixmap::fromImage(ReadPicture(file));
    // Scaled up: the picture drawn at twice the size (NAME@2x.imz beside NAME.imz), brought down
    // to the display's size, stays sharp; the plain picture blown up is the fallback.
    std::filesystem::path large = file;
    large.replace_filename(file.stem().string() + "@2x" + file.extension().string());
    QImage image = ReadPicture(large);
    QSize size = image.size() / 2;
    if (image.isNull()) {
        image = ReadPicture(file);
        size = image.size();
    }
    if (image.isNull())
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

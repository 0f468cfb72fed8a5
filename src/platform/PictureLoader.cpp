#include "platform/PictureLoader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace {

// The formats a picture of the game may be in, tried in turn on the file's content. Only these
// decoders ever see a file: the many other image plugins of the system are never asked to parse it.
constexpr const char* PictureFormats[] = {"png", "bmp", "gif", "jpeg", "ico"};

} // namespace

QPixmap LoadPicture(const std::filesystem::path& file)
{
    QFile device(QString::fromStdString(file.string()));
    if (!device.open(QIODevice::ReadOnly))
        return QPixmap();
    for (const char* format : PictureFormats) {
        device.seek(0);
        // The suffix (".imz") says nothing; each decoder checks the content itself.
        QImageReader reader(&device, format);
        reader.setDecideFormatFromContent(false);
        if (!reader.canRead())
            continue;
        const QImage image = reader.read();
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    return QPixmap();
}

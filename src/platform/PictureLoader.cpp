#include "platform/PictureLoader.h"

#include <QImage>
#include <QImageReader>
#include <QString>

QPixmap LoadPicture(const std::filesystem::path& file)
{
    QImageReader reader(QString::fromStdString(file.string()));
    // Ignore the suffix entirely: ".imz" names no format, and a wrong suffix must not win either.
    reader.setDecideFormatFromContent(true);
    reader.setFormat(QByteArray());
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image);
}

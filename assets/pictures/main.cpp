// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the game's `id` folder, without the words the game draws over it
// (platform/PictureCaptions), and writes each as PNG content under its `.imz` name. It also
// measures those words, in English, against their room, and fails when one does not fit. Run by
// the build on the offscreen platform:
//   corvexis_picture_generator OUTPUT_DIR [--sheet CONTACT_SHEET.png]
// The contact sheet lays every picture out on one page, with its English words, for people to look at. With
//   corvexis_picture_generator --icons THEME_DIR NAME
// it draws the launcher icon instead, as THEME_DIR/<n>x<n>/apps/NAME.png at the theme's sizes.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

#include "Catalogue.h"
#include "PictureStyle.h"
#include "platform/PictureCaptions.h"

namespace {

QImage Render(const Picture& picture, int scale = 1)
{
    QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.draw(painter, picture.size);
    return image;
}

bool WritePng(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG"))
        return false;
    return file.commit();
}

QImage ContactSheet(const std::vector<std::pair<const Picture*, QImage>>& images)
{
    constexpr int Width = 2200;
    constexpr int Gap = 14;
    constexpr int Caption = 16;
    // Shelf packing: pictures in their order, left to right, a new shelf when the row is full.
    int x = Gap;
    int y = Gap;
    int shelf = 0;
    std::vector<QPoint> places;
    for (const auto& [picture, image] : images) {
        if (x + image.width() + Gap > Width) {
            x = Gap;
            y += shelf + Caption + Gap;
            shelf = 0;
        }
        places.emplace_back(x, y);
        x += std::max(image.width(), 70) + Gap;
        shelf = std::max(shelf, image.height());
    }
    QImage sheet(Width, y + shelf + Caption + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 46));
    QPainter painter(&sheet);
    painter.setFont(style::Mono(11));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage& image = images[i].second;
        painter.fillRect(QRect(places[i], image.size()), QColor(255, 0, 255));  // shows transparency
        painter.drawImage(places[i], image);
        painter.setPen(Qt::white);
        painter.drawText(places[i] + QPoint(0, image.height() + 12),
                         QString::fromStdString(images[i].first->name) +
                             QString(" %1x%2").arg(image.width()).arg(image.height()));
    }
    return sheet;
}

// The picture as the English game shows it, words and all.
QImage WithCaptions(QImage image, const Picture& picture)
{
    DrawPictureCaptions(image, picture.name);
    return image;
}

// Every caption belongs to a picture drawn here, at its size, and fits its room in English at
// actual size and at twice it. What does not is noted with the texts cut off.
void CheckCaptions(const std::vector<Picture>& pictures)
{
    for (const PictureCaption& caption : PictureCaptions()) {
        const auto drawn = std::find_if(pictures.begin(), pictures.end(),
                                        [&caption](const Picture& picture) { return picture.name == caption.picture; });
        if (drawn == pictures.end() || drawn->size != caption.pictureSize) {
            style::NoteTextCutOff(QString("\"%1\" is on %2, which is not drawn at that size")
                                      .arg(caption.english, caption.picture));
            continue;
        }
        for (const double ratio : {1.0, 2.0})
            if (const CaptionFit fit = FitCaption(caption, TranslatedCaption(caption), ratio); !fit.whole)
                style::NoteTextCutOff(fit.problem);
    }
}

bool WriteIcons(const QDir& theme, const QString& name)
{
    for (const int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QSize size(side, side);
        const QString path = theme.filePath(QString("%1x%1/apps/%2.png").arg(side).arg(name));
        if (!WritePng(Render(Picture{name.toStdString(), size, DrawIcon}), path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments[1] == "--icons")
        return WriteIcons(QDir(arguments[2]), arguments[3]) ? 0 : 1;
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [--sheet FILE.png]\n", argv[0]);
        return 2;
    }
    const QDir output(arguments[1]);
    if (!QDir().mkpath(output.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(output.path()));
        return 1;
    }

    std::vector<Picture> pictures = MenuPictures();
    for (auto group : {ControlPictures(), WindowPictures()})
        pictures.insert(pictures.end(), group.begin(), group.end());

    std::vector<std::pair<const Picture*, QImage>> rendered;
    for (const Picture& picture : pictures) {
        QImage image = Render(picture);
        const QString path = output.filePath(QString::fromStdString(picture.name));
        if (!WritePng(image, path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        rendered.emplace_back(&picture, WithCaptions(std::move(image), picture));
        // The same picture drawn at twice the size, for a play area scaled to fit a larger screen.
        const QFileInfo name(path);
        const QString large = name.dir().filePath(name.completeBaseName() + "@2x." + name.suffix());
        if (!WritePng(Render(picture, 2), large)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(large));
            return 1;
        }
    }

    CheckCaptions(pictures);
    if (!style::TextsCutOff().isEmpty()) {
        for (const QString& text : style::TextsCutOff())
            std::fprintf(stderr, "text cut off: %s\n", qPrintable(text));
        return 1;
    }

    const int sheetAt = static_cast<int>(arguments.indexOf("--sheet"));
    if (sheetAt > 0 && sheetAt + 1 < arguments.size() && !WritePng(ContactSheet(rendered), arguments[sheetAt + 1])) {
        std::fprintf(stderr, "cannot write the contact sheet\n");
        return 1;
    }
    return 0;
}

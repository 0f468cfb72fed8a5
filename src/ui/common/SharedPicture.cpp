// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/SharedPicture.h"

#include <QObject>
#include <map>
#include <memory>
#include <utility>

#include "platform/PictureLoader.h"

namespace {

// The key holds the scale too: a picture read before the display's scale changed is not shown after.
using PictureKey = std::pair<std::filesystem::path, double>;

std::map<PictureKey, std::weak_ptr<const QPixmap>>& OpenPictures()
{
    static std::map<PictureKey, std::weak_ptr<const QPixmap>> pictures;
    return pictures;
}

} // namespace

QPixmap SharedPicture(QObject* holder, const std::filesystem::path& file)
{
    auto& pictures = OpenPictures();
    const PictureKey key{file, DisplayPixelRatio()};
    std::shared_ptr<const QPixmap> picture = pictures[key].lock();
    if (!picture) {
        // Pictures no window holds any more leave the table as new ones come.
        std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
        picture = std::make_shared<const QPixmap>(LoadPicture(file));
        pictures[key] = picture;
    }
    // The holder keeps its share while it lives: the last holder destroyed lets the picture go.
    QObject::connect(holder, &QObject::destroyed, [picture] {});
    return *picture;
}

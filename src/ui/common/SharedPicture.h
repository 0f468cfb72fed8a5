// SPDX-License-Identifier: GPL-3.0-or-later
// Background pictures shared by the windows open at once: two windows of the same picture (both
// information servers, a pile of message boxes) hold one decoded copy, which goes with the last of
// them.
#pragma once
#include <QPixmap>
#include <filesystem>

class QObject;

// The picture of `file` as LoadPicture reads it at the display's present scale: the copy another
// window open now holds, or read now. `holder` keeps the picture alive until it is destroyed.
QPixmap SharedPicture(QObject* holder, const std::filesystem::path& file);

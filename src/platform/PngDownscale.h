// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a PNG picture straight into a smaller size, a row at a time, averaging the area each
// target pixel covers: the picture is never held whole at its full size, which for the game's
// pictures drawn at twice their size would take four times the memory of the picture shown.
#pragma once
#include <QImage>
#include <filesystem>
#include <functional>

// The picture of `file` brought down to the size `sizeFor` gives for its own (premultiplied ARGB),
// or a null image when the file is not a non-interlaced PNG, is damaged, or is smaller than that.
QImage ReadPngScaledDown(const std::filesystem::path& file, const std::function<QSize(QSize)>& sizeFor);

// Loads a picture file whatever its extension: the format is recognised from the content, so the
// game's `.imz` pictures are ordinary PNG (or BMP, GIF, JPEG, ICO) files under another name.
// A missing, unreadable or damaged file gives a null pixmap and leaves the control empty.
#pragma once
#include <QPixmap>
#include <filesystem>

QPixmap LoadPicture(const std::filesystem::path& file);

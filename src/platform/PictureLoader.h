// Loads a picture file whatever its extension: the format is recognised from the content, so the
// game's `.imz` pictures are ordinary PNG (or BMP, GIF, JPEG, ICO) files under another name.
// A missing, unreadable or damaged file gives a null pixmap and leaves the control empty.
#pragma once
#include <QPixmap>
#include <filesystem>
#include <vector>

QPixmap LoadPicture(const std::filesystem::path& file);

// Starts decoding `files`, in turn on a background thread, so that a later LoadPicture of one of them finds
// it ready, or waits only for the rest of its decoding. Each prefetched picture is handed out once.
// For a screen's pictures while the screen before it waits for the player.
void PrefetchPictures(const std::vector<std::filesystem::path>& files);

// The display's pixels per window pixel: 1 at actual size, more when the play area is scaled up.
double DisplayPixelRatio();

// A transparent picture of `size` window pixels with a pixel for every display pixel, to draw on
// in window pixels: what is drawn stays sharp however the game is scaled.
QPixmap CanvasPixmap(const QSize& size);

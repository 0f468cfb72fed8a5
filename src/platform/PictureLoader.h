// SPDX-License-Identifier: GPL-3.0-or-later
// Loads a picture file whatever its extension: the format is recognised from the content, so the
// game's `.imz` pictures are ordinary PNG (or BMP, GIF, JPEG, ICO) files under another name.
// A missing, unreadable or damaged file gives a null pixmap and leaves the control empty. The words
// of the game's own pictures are drawn over them as they load (platform/PictureCaptions).
#pragma once
#include <QPixmap>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QObject;
class QThreadPool;

QPixmap LoadPicture(const std::filesystem::path& file);

// Pictures decoded ahead of need, one after another on a thread of its own beside the UI thread,
// for a screen's pictures while the screen before it waits for the player: the game starts the
// main menu's first pictures while the start screen shows, and the menu takes them. Used from the
// UI thread only.
class PicturePrefetch {
public:
    PicturePrefetch();
    // Waits for a decoding still under way.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // Starts decoding `files` in the order given; a file already started is left alone.
    void start(const std::vector<std::filesystem::path>& files);
    // The picture of `file` as LoadPicture reads it: the one decoded ahead, ready or waited for,
    // handed out once; a file not started, or taken before, is read now. Its stand-in goes.
    QPixmap take(const std::filesystem::path& file);
    // Whether `file` was started and is decoded: taking it now neither waits nor decodes.
    bool decoded(const std::filesystem::path& file) const;
    // Calls `then` from the event loop once the thread has decoded `file` (at once if it is decoded
    // already, or was not started); dropped if `receiver` has gone by then.
    void whenDecoded(const std::filesystem::path& file, QObject* receiver, std::function<void()> then);

    // On a display scaled up, a picture is brought down from one drawn at twice its size, which
    // takes a while to decode. Its stand-in is the picture at its own size, quick to decode and
    // started ahead of what is started after it: something to show at once, should the screen
    // open before the picture is ready. Nothing on a display at actual size.
    void startStandIn(const std::filesystem::path& file);
    // The stand-in of `file`, decoded or waited for, handed out once; null if none was started.
    QPixmap takeStandIn(const std::filesystem::path& file);
    // Waits until every picture started is decoded.
    void waitUntilDecoded();

private:
    struct Picture;
    using Pictures = std::map<std::filesystem::path, std::shared_ptr<Picture>>;
    void startAt(const std::vector<std::filesystem::path>& files, double ratio, Pictures& into);
    static QPixmap takeFrom(Pictures& pictures, const std::filesystem::path& file, double ratio);
    Pictures m_pictures;
    Pictures m_standIns;
    std::unique_ptr<QThreadPool> m_thread;
};

// The picture of `file` from `prefetched` (decoded ahead, or read now when it was not started),
// or read now when there is no prefetch.
QPixmap TakePicture(PicturePrefetch* prefetched, const std::filesystem::path& file);

// The display's pixels per window pixel: 1 at actual size, more when the play area is scaled up.
double DisplayPixelRatio();

// A transparent picture of `size` window pixels with a pixel for every display pixel, to draw on
// in window pixels: what is drawn stays sharp however the game is scaled.
QPixmap CanvasPixmap(const QSize& size);

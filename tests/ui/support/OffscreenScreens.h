// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's offscreen platform with screens of a test's own, for a test program's main() before its
// QApplication exists:
//
//     QTemporaryDir dir;
//     if (!uitest::UseOffscreenScreens(dir, R"({ "screens": [ { "name": "full-hd", "x": 0, "y": 0,
//             "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1 } ] })"))
//         return 1;
//
// The first screen is the primary one. Any scale factor of the environment is taken away, so the
// game's own display scale decides.
#pragma once
#include <QTemporaryDir>

namespace uitest {

// Writes the screens into a file in `dir` and points QT_QPA_PLATFORM at it; false when it cannot.
bool UseOffscreenScreens(const QTemporaryDir& dir, const char* screensJson);

} // namespace uitest

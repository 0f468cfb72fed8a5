// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OffscreenScreens.h"

#include <QFile>

namespace uitest {

// Must run before the application object exists, because the platform string is read when that
// object is built.
bool UseOffscreenScreens(const QTemporaryDir& dir, const char* screensJson)
{
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    // A failed open or a write error (a return of -1) reports false before the environment is
    // touched.
    if (!file.open(QIODevice::WriteOnly) || file.write(screensJson) < 0)
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    return true;
}

} // namespace uitest

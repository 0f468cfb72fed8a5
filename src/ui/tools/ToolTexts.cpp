// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/ToolTexts.h"

#include <QCoreApplication>

// QT_TRANSLATE_NOOP only marks each text for extraction; the translation happens once at the end,
// under the same FileBrowser context the marks use.
QString FileBrowserStatusText(FileBrowserStatus status)
{
    const char* text = nullptr;
    switch (status) {
    // None returns at once; a value outside the cases leaves text null and also gives an empty
    // string.
    case FileBrowserStatus::None: return {};
    case FileBrowserStatus::NoFiles: text = QT_TRANSLATE_NOOP("FileBrowser", "No Files"); break;
    case FileBrowserStatus::OneFile: text = QT_TRANSLATE_NOOP("FileBrowser", "1 File"); break;
    case FileBrowserStatus::OneFileRipped:
        text = QT_TRANSLATE_NOOP("FileBrowser", "1 File (File Already Ripped)");
        break;
    case FileBrowserStatus::TwoFiles: text = QT_TRANSLATE_NOOP("FileBrowser", "2 Files"); break;
    case FileBrowserStatus::OneOfTwoRipped:
        text = QT_TRANSLATE_NOOP("FileBrowser", "2 Files (One Already Ripped)");
        break;
    case FileBrowserStatus::BothRipped: text = QT_TRANSLATE_NOOP("FileBrowser", "2 Files (Both Files Ripped)"); break;
    case FileBrowserStatus::FirstPicked: text = QT_TRANSLATE_NOOP("FileBrowser", "File #1 Selected"); break;
    case FileBrowserStatus::SecondPicked: text = QT_TRANSLATE_NOOP("FileBrowser", "File #2 Selected"); break;
    }
    // The context and source text must match the marks exactly for a translation to be found.
    return text ? QCoreApplication::translate("FileBrowser", text) : QString();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window's texts fit their widgets, for the window tests of every language:
//
//     const QStringList clipped = uitest::TextsThatDoNotFit(window);
//     QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
//
// It looks at `root` and every widget inside it that is visible now: each QLabel's text, each
// button's text (QCheckBox and QRadioButton with their indicator, a PictureButton's caption in its
// caption font) and each empty QLineEdit's placeholder, measured in the widget's own font against
// the room the widget gives it. Left out, since they do not clip by design: labels that word-wrap,
// texts already elided (ending in "…"), pictures, and empty texts. Show the window (and the box or
// page to check) first: hidden widgets are not looked at.
//
// Each text that does not fit is one line: `objectName (Class) "text": needs 130 x 14, has 120 x 17`.
#pragma once
#include <QStringList>
#include <QWidget>

namespace uitest {

QStringList TextsThatDoNotFit(const QWidget* root);

} // namespace uitest

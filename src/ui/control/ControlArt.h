// SPDX-License-Identifier: GPL-3.0-or-later
// The small pictures that belong to the control center's own design rather than to the asset
// folder: the fast-time buttons, the tutorial arrows, the tool-menu markers and highlight bar, the
// quick list's heading and its add and delete buttons. Drawn at the size of their control.
#pragma once
#include <QPixmap>
#include <QSize>

#include "platform/ArrowDirection.h"

enum class FastTimeButton { Normal, Pause, Fast };
QPixmap FastTimePicture(FastTimeButton button, const QSize& size);

QPixmap TutorialArrowPicture(ArrowDirection direction, const QSize& size);

// The markers either side of a highlighted tool entry: the left one points right, at the entry.
QPixmap ToolMarkerPicture(ArrowDirection pointsTo, const QSize& size);
QPixmap ToolHighlightPicture(const QSize& size);

QPixmap QuickListHeadingPicture(const QSize& size);
QPixmap QuickListButtonPicture(const QString& caption, const QSize& size);

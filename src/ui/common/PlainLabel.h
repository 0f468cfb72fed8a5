// SPDX-License-Identifier: GPL-3.0-or-later
// A label of plain text (never read as rich text, whatever a codename or a seed holds) in one colour
// over whatever lies beneath it: the boxes' captions and figures.
#pragma once
#include <QLabel>

class QFont;
class QRect;

QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, const QFont& font,
                   const char* colour = "white");

// SPDX-License-Identifier: GPL-3.0-or-later
// Fills drawn a band of rows at a time. Qt's raster painter hands a fill of 96 rows or more out to
// its helper threads, starting them for the first one; for a column one pixel wide, or a background
// a few hundred pixels tall, the hand-outs cost more than the pixels. The pixels are the same as one
// fill's: a gradient takes its colours from its own coordinates, not from the band's.
#pragma once
#include <QBrush>
#include <QColor>
#include <QRect>

class QPainter;

// QPainter::fillRect(rect, brush), in bands of fewer rows than Qt hands out.
void FillInBands(QPainter& painter, const QRect& rect, const QBrush& brush);

// The pixels QPainter::drawRect(rect) takes with a solid pen one pixel wide (its right and bottom
// edges one pixel past the rectangle's), each once, the upright sides in bands.
void FrameInBands(QPainter& painter, const QRect& rect, const QColor& colour);

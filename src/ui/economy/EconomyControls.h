// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces the three economy windows share: the black box with its title, and the list of green
// bold text on black.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QListWidget>

// A black box at `place` (pixels) on `parent`, with no border of its own.
QFrame* BlackBox(QWidget* parent, const char* name, const QRect& place);

// A white bold title across the top of a box.
QLabel* BoxTitle(QWidget* box, const QString& text, int topTwips);

// A list of green bold entries on black; the selected entry is drawn inverted.
QListWidget* GreenList(QWidget* parent, const char* name, const QRect& place);

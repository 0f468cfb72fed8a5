// SPDX-License-Identifier: GPL-3.0-or-later
// The list box of the information servers and the chat: green rows on black, the chosen row white
// on dark green, no frame, no sideways scrolling.
#pragma once
#include <QListWidget>
#include <QRect>

QListWidget* MakeServerListBox(QWidget* parent, const QRect& place, const char* objectName);

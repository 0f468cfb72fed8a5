// SPDX-License-Identifier: GPL-3.0-or-later
// Runs work once a window has first been painted, so that work the window does not show does not
// hold up what the player first sees.
#pragma once
#include <functional>

class QWidget;

// Calls `action` once, from the event loop, after `window` (or a widget in it) has first painted:
// two turns of the loop after the paint, behind what the paint queued for the turn after it.
void AfterFirstPaint(QWidget* window, std::function<void()> action);
// The same for the first window of the class `windowClass` (as QObject::inherits names it) to
// paint, which `action` is given: for a window that does not exist yet.
void AfterFirstPaintOf(const char* windowClass, std::function<void(QWidget* window)> action);

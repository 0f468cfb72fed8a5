// SPDX-License-Identifier: GPL-3.0-or-later
// What makes a clickable control usable without a mouse and without sight: a label that acts as a
// button (the control center's menu images and tool entries, the connection window's menu lines)
// is reported to assistive technology as a button with a name, takes the focus by Tab, is pressed
// by Space or Enter while it has the focus, and draws a focus ring in the game's green.
#pragma once
#include <QString>
#include <functional>

class QKeyEvent;
class QLabel;
class QPainter;
class QWidget;

// Makes `label` a button for the keyboard and for assistive technology, named `name` (empty: named
// by its text, whatever the text is when asked). The label class itself emits its click on ActivatesButton() keys and paints PaintFocusRing().
void MakeLabelButton(QLabel* label, const QString& name);

// Runs `action` when Enter or Return is pressed while `control` (a list) has the focus: the
// keyboard's way to do what a double click on the list does.
void OnEnter(QWidget* control, std::function<void()> action);

// Whether `event` presses a focused button: Space, Enter or Return without a modifier.
bool ActivatesButton(const QKeyEvent* event);

// The focus ring: a dotted frame in the game's bright green just inside the widget, drawn only
// while it has the focus.
void PaintFocusRing(QWidget* widget, QPainter& painter);

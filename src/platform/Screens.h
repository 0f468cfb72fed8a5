// Which screen floating windows open on, where its work area lies, and the few calls that floating
// windows make back into the control center. The control center fills the hooks when it loads and
// clears them when it goes; with a hook empty the call does nothing, so a destroyed control center
// never leaves a dangling callback behind.
#pragma once
#include <QPoint>
#include <functional>

#include "core/WindowGeometry.h"

class QWidget;

// The screen (main menu or control center) that message boxes and tool windows float over.
// Held weakly: a destroyed screen reads back as null.
void SetActiveScreen(QWidget* screen);
QWidget* ActiveScreen();

// The control center's play area (`Picture1`). Tool windows measure cascade, snap and clamp
// positions from its top-left corner, in their screen's coordinates. With none set (or after it is
// destroyed), the origin is the screen's own top-left corner.
void SetWorkArea(QWidget* area);
QWidget* WorkArea();
// The work area's origin in twips, relative to `screen`.
TwipPoint WorkAreaOrigin(const QWidget* screen);

// The cascade offsets shared by every tool window; the control center resets them on load.
CascadeState& ToolCascade();
void ResetToolCascade();

// Closing a message box re-enables the control center's clock timer while a game runs.
void SetMessageBoxClosedHook(std::function<void()> hook);
void NotifyMessageBoxClosed();

// A mouse move over a floating window closes the control center's tool menus when one is open.
// The hook returns true when it closed a menu.
void SetToolMenuCloseHook(std::function<bool()> hook);
bool CloseToolMenus();

// Empties every hook and forgets the screen and work area (tests, and the control center going).
void ResetScreenRegistry();

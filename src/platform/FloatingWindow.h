// SPDX-License-Identifier: GPL-3.0-or-later
// A window that floats over a screen: a frameless child widget of the screen that opens it (the
// main menu or the control center), so it stays above that screen and keeps exact positions on
// every platform. Shared by tool windows, message boxes and the end screens.
//
// It paints its background picture (black where there is none), is dragged by a press on its
// background or on any plain label (labels pass presses on), comes to the front and takes the
// keyboard focus when clicked or shown, and keeps every key that reaches it: a key pressed inside a
// floating window never falls through to the screen's own key handling.
//
// The floating windows of one screen stack in layers: tool windows at the bottom, the input shield
// of a modal box above them, message boxes and end screens on top. Raising a tool window (a click,
// its menu entry) brings it to the front of the tools only, so a message box is never hidden under
// a tool window, whenever either opened.
#pragma once
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "core/WindowGeometry.h"

enum class FloatingLayer { Tool, Shield, Box };

// Puts a widget floating over a screen into a layer (a widget without one counts as a box).
void SetFloatingLayer(QWidget* widget, FloatingLayer layer);
// Restacks the floating widgets of `screen` so that each layer lies above the one before, keeping
// the order within each layer.
void RestackFloatingLayers(QWidget* screen);

// A screen (the main menu, the control center) covers the whole display: one the player moved
// partly off it or made smaller is put back over the display it is on.
void BringScreenBack(QWidget* screen);

class FloatingWindow : public QWidget {
    Q_OBJECT

public:
    // `screen` null: a frameless top-level window (only tests meet that case).
    FloatingWindow(QWidget* screen, int widthTwips, int heightTwips);
    ~FloatingWindow() override;

    void setBackground(const QPixmap& picture);
    const QPixmap& background() const { return m_background; }

    // Position and size in twips, in the screen's coordinates.
    WindowRect geometryTwips() const;
    void moveToTwips(const TwipPoint& place);
    // Centres the window over its screen, moved as little as needed to lie wholly on the display;
    // a screen so far off the display that the window cannot lie on both is brought back first.
    void centreOnScreen();

    // Boxes by default; tool windows say otherwise.
    void setLayer(FloatingLayer layer);

    // The window takes the keyboard: the focus, and its screen becomes the active window as long
    // as the game has the keyboard at all (it is never taken from another program).
    void takeKeyboard();

    // A mouse move over the background emits toolMenusToClose: the control center closes its
    // tool menus.
    void setClosesToolMenus(bool on);
    bool closesToolMenus() const { return m_closesToolMenus; }

    bool isDragging() const { return m_dragging; }
    // Whether the last drag actually moved the window (a press and release in place is a click).
    bool dragMoved() const { return m_dragMoved; }
    // True from the accepted close until the window is shown again.
    bool isClosed() const { return m_closed; }

signals:
    void closed();
    void toolMenusToClose();

protected:
    // Tab and Shift+Tab go round this window's own controls and never leave it, as in a window of
    // the desktop.
    bool focusNextPrevChild(bool next) override;
    // Sees every key that reaches the window; return true when the key was used. Unused keys are
    // still swallowed so they never reach the screen behind.
    virtual bool keyPreview(QKeyEvent* event);
    // Called when a drag by the background ends (tool windows clamp their position here).
    virtual void dragFinished();
    // For a control that takes presses itself (a list): its event filter hands the control's mouse
    // events here, so that a press also takes hold of the window and moving with the button held
    // drags it. True when the event served the drag and must not reach the control.
    bool dragThrough(QEvent* event);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPixmap m_background;
    bool m_closesToolMenus = false;
    bool m_dragging = false;
    bool m_closed = false;
    bool m_dragMoved = false;
    QPoint m_dragGrab;  // the press point relative to the window's top-left corner
};

// The floating window that holds `widget` (or is it); null for the screens' own controls. Screens
// use it so their key preview ignores keys meant for a floating window.
FloatingWindow* EnclosingFloatingWindow(QWidget* widget);

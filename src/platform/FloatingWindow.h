// A window that floats over a screen: a frameless child widget of the screen that opens it (the
// main menu or the control center), so it stays above that screen and keeps exact positions on
// every platform. Shared by tool windows, message boxes and the end screens.
//
// It paints its background picture (black where there is none), is dragged by a press on its
// background or on any plain label (labels pass presses on), comes to the front and takes the
// keyboard focus when clicked or shown, and keeps every key that reaches it: a key pressed inside a
// floating window never falls through to the screen's own key handling.
#pragma once
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "core/WindowGeometry.h"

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
    void centreOnScreen();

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

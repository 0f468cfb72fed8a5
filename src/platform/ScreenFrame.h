// SPDX-License-Identifier: GPL-3.0-or-later
// What the three screens (start screen, main menu, control center) share: the play area centred
// on black, the small light that steps along its row, and the key preview that sees the keys of the
// screen's own controls before they do.
#pragma once
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

// Moves `area` to the centre of the widget it lies on.
void CentrePlayArea(QWidget* area);

// A light that steps `strideTwips` to the right on every tick until it has passed `lastTwips`,
// then starts at `homeTwips` again; its top stays where it is.
class SteppingLight {
public:
    SteppingLight(QWidget* shape, int homeTwips, int lastTwips, int strideTwips);

    void step();
    int leftTwips() const { return m_left; }

private:
    QWidget* m_shape;
    int m_home;
    int m_last;
    int m_stride;
    int m_left;
};

// Sees every key pressed while the focus is in `screen` or one of its own controls, before the
// control does; keys inside a floating window over the screen stay with that window. The preview
// returns true when it used the key. While a modal box is open the screen takes no keys at all:
// they are swallowed, on every screen alike, so nothing under the box's shield reacts.
class ScreenKeyPreview : public QObject {
public:
    using Preview = std::function<bool(QKeyEvent* event, QWidget* receiver)>;

    // Installs itself on the application; removed when destroyed (with `screen`, its parent).
    ScreenKeyPreview(QWidget* screen, Preview preview);
    ~ScreenKeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_screen;
    Preview m_preview;
};

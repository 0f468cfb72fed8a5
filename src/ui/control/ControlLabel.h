// SPDX-License-Identifier: GPL-3.0-or-later
// A label of the control center that reports the mouse the way the screen's rules need it: the
// press, the release (and whether it was over the label), a click (press and release on it), and
// every move over it. Used for the menu images, the tool entries, the fast-time buttons, the exit
// controls, the tutorial arrows and the transparent hover areas. One made a button
// (MakeLabelButton) is pressed by Space or Enter while it has the focus, as a release over it and a
// click, and shows a focus ring.
#pragma once
#include <QLabel>

class ControlLabel : public QLabel {
    Q_OBJECT

public:
    explicit ControlLabel(QWidget* parent = nullptr);

signals:
    void pressed();
    void released(bool over);
    void clicked();
    void moved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_down = false;
};

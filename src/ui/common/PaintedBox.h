// SPDX-License-Identifier: GPL-3.0-or-later
// Plain boxes and colours set without a style sheet. The first style sheet a window uses brings in
// Qt's style-sheet style: parsing, polishing every widget through it and drawing through its rules,
// all before the window's first frame. These give the same pixels as the style sheets
// "background: B; border: 1px solid E", "background: B" and "color: C; background: transparent".
#pragma once
#include <QColor>
#include <QFrame>
#include <QLabel>

// A box filled with `background` (which may be translucent, over what lies beneath) inside an
// edge one pixel wide of the opaque colour `edge`.
class EdgedBox : public QFrame {
public:
    EdgedBox(const QColor& background, const QColor& edge, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QColor m_edge;
};

// A label showing a picture, centred inside the edge, over `background` in an edge one pixel wide
// of the opaque colour `edge`.
class EdgedPictureLabel : public QLabel {
public:
    EdgedPictureLabel(const QColor& background, const QColor& edge, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QColor m_edge;
};

// Fills `widget` with `colour`, all of it.
void FillWithColour(QWidget* widget, const QColor& colour);

// Draws the label's text in `colour` over whatever lies beneath the label, through its palette (where
// no style sheet of the window reaches: the start screen has none).
void SetPaletteTextColour(QLabel* label, const QColor& colour);

// SPDX-License-Identifier: GPL-3.0-or-later
// The control center's play area: a label that shows the screen's large background picture. The
// picture is opaque and stays on screen for the whole game, so it is kept three bytes a pixel
// instead of the four of a window picture (a quarter less memory, the same pixels); a paint
// converts only the part it redraws.
#pragma once
#include <QImage>
#include <QLabel>

class PlayAreaPicture : public QLabel {
public:
    explicit PlayAreaPicture(QWidget* parent = nullptr);

    // Shows `picture` at the label's top left corner, at its own device pixel ratio; a null
    // picture shows the label's background alone.
    void setPicture(const QPixmap& picture);
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/PlayAreaPicture.h"

#include <QPainter>
#include <QPixmap>

PlayAreaPicture::PlayAreaPicture(QWidget* parent) : QLabel(parent) {}

void PlayAreaPicture::setPicture(const QPixmap& picture)
{
    // A picture with transparent pixels keeps them: the label's background shows through.
    const QImage image = picture.toImage();
    m_picture = image.hasAlphaChannel() ? image : image.convertToFormat(QImage::Format_RGB888);
    update();
}

void PlayAreaPicture::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_picture.isNull())
        return;
    // The painter is clipped to the part being redrawn, and only that part is converted.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_picture);
}

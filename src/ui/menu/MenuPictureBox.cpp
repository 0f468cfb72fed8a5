// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/MenuPictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/PictureLoader.h"

MenuPictureBox::MenuPictureBox(QWidget* parent) : QWidget(parent)
{
    // Mouse tracking delivers moves with no button held, which `mouseMoveEvent` needs to report
    // the pointer over the background.
    setMouseTracking(true);
    // `paintEvent` covers every pixel, with the stretched picture or a black fill, so Qt may skip
    // erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MenuPictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    // A picture given directly has no file, so `picture()` never reads over it and
    // `releasePicture` keeps it.
    m_file.clear();
    update();
}

void MenuPictureBox::setPictureFile(std::filesystem::path file, QPixmap alreadyRead)
{
    m_picture = std::move(alreadyRead);
    m_file = std::move(file);
    // With no picture decoded ahead, `m_read` stays false and the first paint reads the file.
    m_read = !m_picture.isNull();
    update();
}

const QPixmap& MenuPictureBox::picture() const
{
    // The read happens once; even a failed read sets `m_read`, so it is not retried until
    // released.
    if (!m_file.empty() && !m_read) {
        m_picture = LoadPicture(m_file);
        m_read = true;
    }
    return m_picture;
}

void MenuPictureBox::releasePicture()
{
    // Without a file the picture could not be read back, so it is kept.
    if (m_file.empty())
        return;
    m_picture = QPixmap();
    m_read = false;
}

void MenuPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& shown = picture();
    if (shown.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), shown);
}

void MenuPictureBox::mouseMoveEvent(QMouseEvent* event)
{
    // Moves that children pass on (buttons ignore moves without a pressed button) are not moves
    // over this box's own background.
    if (onMouseMove && !childAt(event->position().toPoint()))
        onMouseMove();
    // The base class ignores the move, so it still reaches the parent widget.
    QWidget::mouseMoveEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/FloatingWindow.h"
#include "platform/ModalLoop.h"
#include "platform/Twips.h"

// Uses integer halves: an 800-pixel screen and a 640-pixel area give x = 80. An area wider than
// its parent gets a negative offset, and an area with no parent stays where it is.
void CentrePlayArea(QWidget* area)
{
    const QWidget* screen = area->parentWidget();
    if (!screen)
        return;
    area->move((screen->width() - area->width()) / 2, (screen->height() - area->height()) / 2);
}

SteppingLight::SteppingLight(QWidget* shape, int homeTwips, int lastTwips, int strideTwips)
    : m_shape(shape), m_home(homeTwips), m_last(lastTwips), m_stride(strideTwips), m_left(homeTwips)
{
}

// The light advances while it is at or before m_last, so it goes one stride past m_last before
// jumping home. With home 0, last 300 and stride 150 it steps 150, 300, 450, 0.
void SteppingLight::step()
{
    m_left = m_left <= m_last ? m_left + m_stride : m_home;
    m_shape->move(TwipsToPixels(m_left), m_shape->y());
}

ScreenKeyPreview::ScreenKeyPreview(QWidget* screen, Preview preview)
    : QObject(screen), m_screen(screen), m_preview(std::move(preview))
{
    // On the application, the filter sees key presses for every widget before they are delivered.
    qApp->installEventFilter(this);
}

ScreenKeyPreview::~ScreenKeyPreview()
{
    qApp->removeEventFilter(this);
}

bool ScreenKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Keys for widgets outside the screen, or inside a floating window, pass on untouched.
    if ((widget != m_screen && !m_screen->isAncestorOf(widget)) || EnclosingFloatingWindow(widget))
        return false;
    if (ModalDepth() > 0)
        return true;
    return m_preview(static_cast<QKeyEvent*>(event), widget);
}

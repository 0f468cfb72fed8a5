// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FloatingWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "platform/Twips.h"

namespace {

// One application-wide filter: a press anywhere inside a floating window, also on a control that
// takes the press itself, brings that window to the front and into the keyboard focus, as clicking
// a window on the desktop would.
class ClickToFront : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        FloatingWindow* window = EnclosingFloatingWindow(static_cast<QWidget*>(watched));
        if (!window)
            return false;
        window->raise();
        QWidget* focus = QApplication::focusWidget();
        if (focus != window && !window->isAncestorOf(focus))
            window->setFocus(Qt::MouseFocusReason);
        return false;
    }
};

void InstallClickToFront()
{
    static ClickToFront* filter = nullptr;
    if (!filter && qApp) {
        filter = new ClickToFront;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

constexpr const char* LayerProperty = "floatingLayer";

FloatingLayer LayerOf(const QObject* object)
{
    const QVariant layer = object->property(LayerProperty);
    return layer.isValid() ? static_cast<FloatingLayer>(layer.toInt()) : FloatingLayer::Box;
}

// Whether a modal box's input shield lies over `window`.
bool UnderShield(const QWidget* window)
{
    const QWidget* screen = window->parentWidget();
    if (!screen)
        return false;
    const QObjectList& order = screen->children();  // bottom first
    for (qsizetype i = order.indexOf(window) + 1; i < order.size(); ++i)
        if (const auto* widget = qobject_cast<const QWidget*>(order[i]);
            widget && widget->isVisible() && widget->property(LayerProperty).isValid()
            && LayerOf(widget) == FloatingLayer::Shield)
            return true;
    return false;
}

// The part of the display `widget`'s window is on, in `widget`'s coordinates.
QRect DisplayAreaIn(const QWidget* widget)
{
    const QScreen* display = widget->screen();
    if (!display)
        return widget->rect();
    const QRect area = display->availableGeometry();
    return QRect(widget->mapFromGlobal(area.topLeft()), area.size());
}

// `place` moved as little as needed to lie inside `area` (its top-left kept inside when it is too
// large).
QRect MovedInto(QRect place, const QRect& area)
{
    place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
    place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
    return place;
}

} // namespace

void SetFloatingLayer(QWidget* widget, FloatingLayer layer)
{
    widget->setProperty(LayerProperty, static_cast<int>(layer));
}

void RestackFloatingLayers(QWidget* screen)
{
    if (!screen)
        return;
    // Children in stacking order, bottom first; raising each of a layer in that order keeps their
    // order and puts the layer above everything raised before it.
    std::vector<QWidget*> above;
    for (QObject* child : screen->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow() && widget->property(LayerProperty).isValid())
            if (LayerOf(widget) != FloatingLayer::Tool)
                above.push_back(widget);
    std::stable_sort(above.begin(), above.end(), [](const QWidget* a, const QWidget* b) { return LayerOf(a) < LayerOf(b); });
    for (QWidget* widget : above)
        widget->raise();
}

void BringScreenBack(QWidget* screen)
{
    if (!screen || !screen->isWindow() || !screen->screen())
        return;
    const QRect display = screen->screen()->geometry();
    const QRect now = screen->geometry();
    if (now.topLeft() == display.topLeft() && now.width() >= display.width() && now.height() >= display.height())
        return;
    screen->setGeometry(QRect(display.topLeft(), now.size().expandedTo(display.size())));
}

FloatingWindow* EnclosingFloatingWindow(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* window = qobject_cast<FloatingWindow*>(w))
            return window;
    return nullptr;
}

FloatingWindow::FloatingWindow(QWidget* screen, int widthTwips, int heightTwips)
    : QWidget(screen)
{
    InstallClickToFront();
    if (!parentWidget())
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    SetFloatingLayer(this, FloatingLayer::Box);
    resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    // A control of this window that had the focus and is hidden or disabled would pass the focus
    // on along the screen's chain, often to a control of the screen beneath, whose keys (Esc
    // leaves the game) the player never meant to reach. The window keeps the focus instead.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!old || !isAncestorOf(old) || !isVisible() || (old->isVisible() && old->isEnabled()))
            return;
        if (now && (now == this || isAncestorOf(now) || EnclosingFloatingWindow(now)))
            return;
        setFocus(Qt::OtherFocusReason);
    });
}

FloatingWindow::~FloatingWindow() = default;

void FloatingWindow::setBackground(const QPixmap& picture)
{
    m_background = picture;
    update();
}

WindowRect FloatingWindow::geometryTwips() const
{
    return {PixelsToTwips(x()), PixelsToTwips(y()), PixelsToTwips(width()), PixelsToTwips(height())};
}

void FloatingWindow::moveToTwips(const TwipPoint& place)
{
    move(TwipsToPixels(place.x), TwipsToPixels(place.y));
}

void FloatingWindow::centreOnScreen()
{
    QWidget* owner = parentWidget();
    if (!owner) {
        const QRect display = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        QRect place(QPoint(), size());
        place.moveCenter(display.center());
        move(MovedInto(place, display).topLeft());
        return;
    }
    // Where the owner lies on the display; the window cannot be seen anywhere else.
    QRect visible = owner->rect() & DisplayAreaIn(owner);
    if (visible.width() < width() || visible.height() < height()) {
        BringScreenBack(owner->window());
        visible = owner->rect() & DisplayAreaIn(owner);
    }
    QRect place(QPoint(), size());
    place.moveCenter(owner->rect().center());
    if (!visible.isEmpty())
        place = MovedInto(place, visible);
    move(place.topLeft());
}

void FloatingWindow::takeKeyboard()
{
    if (QApplication::activeWindow() && QApplication::activeWindow() != window())
        activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void FloatingWindow::setLayer(FloatingLayer layer)
{
    SetFloatingLayer(this, layer);
    RestackFloatingLayers(parentWidget());
}

void FloatingWindow::setClosesToolMenus(bool on)
{
    m_closesToolMenus = on;
    setMouseTracking(on);
}

bool FloatingWindow::focusNextPrevChild(bool next)
{
    // A window being hidden passes the focus on along the screen's chain, as any widget does.
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    QWidget* from = focusWidget() && isAncestorOf(focusWidget()) ? focusWidget() : this;
    QWidget* candidate = from;
    // The focus chain holds every widget of the screen; walk it round to the next of ours.
    for (;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == from)
            return true;
        if (candidate != this && isAncestorOf(candidate) && (candidate->focusPolicy() & Qt::TabFocus)
            && candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

bool FloatingWindow::keyPreview(QKeyEvent*)
{
    return false;
}

void FloatingWindow::dragFinished() {}

bool FloatingWindow::dragThrough(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        FloatingWindow::mousePressEvent(static_cast<QMouseEvent*>(event));
        event->setAccepted(false);
        return false;
    case QEvent::MouseMove:
        if (!m_dragging)
            return false;
        FloatingWindow::mouseMoveEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        if (m_dragging)
            FloatingWindow::mouseReleaseEvent(static_cast<QMouseEvent*>(event));
        event->setAccepted(false);
        return false;
    default:
        return false;
    }
}

void FloatingWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
}

void FloatingWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    m_dragging = true;
    m_dragMoved = false;
    m_dragGrab = event->globalPosition().toPoint() - mapToGlobal(QPoint(0, 0));
    event->accept();
}

void FloatingWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const QPoint topLeftGlobal = event->globalPosition().toPoint() - m_dragGrab;
        const QPoint place = parentWidget() ? parentWidget()->mapFromGlobal(topLeftGlobal) : topLeftGlobal;
        if (place != pos()) {
            m_dragMoved = true;
            move(place);
        }
    } else if (m_closesToolMenus && event->buttons() == Qt::NoButton) {
        emit toolMenusToClose();
    }
    event->accept();
}

void FloatingWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        dragFinished();
    }
    event->accept();
}

void FloatingWindow::keyPressEvent(QKeyEvent* event)
{
    keyPreview(event);
    event->accept();
}

void FloatingWindow::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

void FloatingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_closed = false;
    raise();
    RestackFloatingLayers(parentWidget());
    // A window opening under the shield of a modal box leaves the keyboard with the box.
    if (!UnderShield(this))
        setFocus(Qt::ActiveWindowFocusReason);
}

bool FloatingWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A tool window raised by any means stays under the boxes.
    if (event->type() == QEvent::ZOrderChange && LayerOf(this) == FloatingLayer::Tool)
        RestackFloatingLayers(parentWidget());
    return handled;
}

void FloatingWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // A second close of a window already closed (and waiting to be deleted) reports nothing.
    if (event->isAccepted() && !m_closed) {
        m_closed = true;
        m_dragging = false;
        emit closed();
    }
}

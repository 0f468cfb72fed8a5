#include "platform/FloatingWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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

} // namespace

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
    const QRect area = parentWidget() ? parentWidget()->rect()
                                      : (screen() ? screen()->geometry() : QRect(0, 0, 1024, 768));
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void FloatingWindow::setClosesToolMenus(bool on)
{
    m_closesToolMenus = on;
    setMouseTracking(on);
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
    setFocus(Qt::ActiveWindowFocusReason);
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

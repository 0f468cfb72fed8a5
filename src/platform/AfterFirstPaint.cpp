#include "platform/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the window's paints through the application and removes itself after the first.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            // After this event, so the paint is drawn and on the screen first.
            QTimer::singleShot(0, m_window, [action = std::move(m_action)] { action(); });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    std::function<void()> m_action;
};

} // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> action)
{
    qApp->installEventFilter(new FirstPaintWatcher(window, std::move(action)));
}

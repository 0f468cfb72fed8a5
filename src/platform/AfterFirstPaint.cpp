// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches every paint through the application and removes itself after the first paint of a
// window `isWatched` accepts. It must watch the whole application: the paint that shows a window
// first may go to any of its widgets, and the window of AfterFirstPaintOf does not exist yet.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(std::function<bool(QWidget*)> isWatched, std::function<void(QWidget*)> action)
        : m_isWatched(std::move(isWatched)), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (m_isWatched(window)) {
                qApp->removeEventFilter(this);
                // Two turns of the event loop after this event: the paint is drawn and on the
                // screen first, and what the paint itself queued for the next turn goes before the
                // work that only follows it.
                QTimer::singleShot(0, window, [window, action = std::move(m_action)] {
                    QTimer::singleShot(0, window, [window, action] { action(window); });
                });
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QWidget*)> m_isWatched;
    std::function<void(QWidget*)> m_action;
};

} // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> action)
{
    auto* watcher = new FirstPaintWatcher([window](QWidget* painted) { return painted == window; },
                                          [action = std::move(action)](QWidget*) { action(); });
    // Goes with the window, should it close before it ever paints.
    watcher->setParent(window);
    qApp->installEventFilter(watcher);
}

void AfterFirstPaintOf(const char* windowClass, std::function<void(QWidget* window)> action)
{
    auto* watcher = new FirstPaintWatcher([windowClass](QWidget* painted) { return painted->inherits(windowClass); },
                                          std::move(action));
    // Goes with the application, should no such window ever paint.
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

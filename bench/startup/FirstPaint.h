// Watches every paint of a Qt program and ends the process right after the first paint of a
// window of the given class: the moment a player first sees that window. The process ends at once
// (no teardown), so a whole-process time is the time to that paint.
#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

class PaintWatcher : public QObject {
public:
    // `onPainted` runs once for each window class watched, after its first paint has been drawn.
    PaintWatcher(const char* windowClass, std::function<void(QWidget* window)> onPainted)
        : m_windowClass(windowClass), m_onPainted(std::move(onPainted))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window->inherits(m_windowClass)) {
                m_seen = true;
                // After this event: the paint is drawn and flushed by then.
                QTimer::singleShot(0, window, [this, window] { m_onPainted(window); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const char* m_windowClass;
    std::function<void(QWidget*)> m_onPainted;
    bool m_seen = false;
};

inline double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline void EndProcessNow()
{
    std::fflush(stdout);
    std::_Exit(0);
}

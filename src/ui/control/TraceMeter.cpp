// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/TraceMeter.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "rules/control/TraceRules.h"
#include "ui/control/ControlTexts.h"

namespace {

// Presents the meter as a progress bar that also carries a value interface, so screen readers can
// read the current value and its range.
class TraceMeterAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TraceMeterAccessible(TraceMeter* meter) : QAccessibleWidget(meter, QAccessible::ProgressBar) {}

    // Qt asks for the value interface through interface_cast; returning this object, cast to that
    // interface, is what makes the value methods below reachable.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return TraceMeter::tr("Trace");
        case QAccessible::Value:
        case QAccessible::Description:
            // Value and description both give the spoken text, such as "No trace" or the seconds
            // left.
            return meter()->valueText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // The segments are the picture of this value; a screen reader sees the one indicator.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

    // A missing trace reads as 0.
    QVariant currentValue() const override { return meter()->seconds().value_or(0); }
    // Assistive technology cannot set the value; the write is ignored.
    void setCurrentValue(const QVariant&) override {}
    // The maximum is at least TraceSegments and rises to the seconds when they are larger, so the
    // value never exceeds it. For example, 50 seconds gives a maximum of 50, and 12 seconds gives
    // TraceSegments.
    QVariant maximumValue() const override { return std::max(TraceSegments, meter()->seconds().value_or(0)); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const TraceMeter* meter() const { return static_cast<const TraceMeter*>(widget()); }
};

QAccessibleInterface* TraceMeterFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TraceMeter") && object)
        if (auto* meter = qobject_cast<TraceMeter*>(object))
            return new TraceMeterAccessible(meter);
    return nullptr;
}

} // namespace

TraceMeter::TraceMeter(QWidget* parent) : QWidget(parent)
{
    // The static local installs the factory once per process.
    static const bool installed = [] {
        QAccessible::installFactory(TraceMeterFactory);
        return true;
    }();
    (void)installed;
    setObjectName("traceMeter");
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TraceMeter::showSeconds(std::optional<int> seconds)
{
    // An unchanged value raises no event, so a screen reader is not told of the same seconds
    // again.
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    // With no trace the event carries 0, the same value currentValue reports.
    QAccessibleValueChangeEvent event(this, m_seconds.value_or(0));
    QAccessible::updateAccessibility(&event);
}

QString TraceMeter::valueText() const
{
    if (!m_seconds)
        return tr("No trace");
    return tr("%1 left").arg(SecondsText(*m_seconds));
}

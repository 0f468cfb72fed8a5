// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/TraceAnnouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/LabelColour.h"
#include "rules/control/TraceAnnouncements.h"
#include "ui/control/ControlTexts.h"

namespace {

// Accessible interface with the alert role for the announcer label, so a screen reader treats the
// label as an alert rather than as plain text.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        // Only the name comes from the label's current text, which announce sets before it raises
        // the alert; every other text kind falls back to the widget's default.
        if (kind == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// Qt asks each installed factory for an interface by class name; returning null for any other
// class or object leaves those to the other factories.
QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TraceAnnouncer"))
        if (auto* announcer = qobject_cast<TraceAnnouncer*>(object))
            return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

TraceAnnouncer::TraceAnnouncer(QWidget* playArea) : QLabel(playArea)
{
    // The static local runs the install once per process, however many announcers are built.
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName("traceAnnouncement");
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColour(this, QColor(0, 0, 0, 0));
    hide();
}

void TraceAnnouncer::announce(const TraceAnnouncement& announcement)
{
    // Hidden and shown again: the alert appears anew, so even the same text is spoken twice.
    hide();
    setText(TraceAnnouncementText(announcement));
    show();
    // The alert is raised after show, so the interface it reaches reads the new text.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/KeyboardControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>

#include "platform/Twips.h"

namespace {

constexpr const char* LabelButtonProperty = "corvexisLabelButton";

// A label that acts as a button: the button role, its name, and the press action a screen reader
// offers (the same click the mouse gives).
class LabelButtonAccessible : public QAccessibleWidget {
public:
    explicit LabelButtonAccessible(QLabel* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(widget(), "clicked", Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* LabelButtonFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(LabelButtonProperty).toBool())
        if (auto* label = qobject_cast<QLabel*>(object))
            return new LabelButtonAccessible(label);
    return nullptr;
}

// Takes Enter and Return from the control it watches and runs the action, from the event loop (the
// action may close the window, the control and this filter with it).
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* control, std::function<void()> action) : QObject(control), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QMetaObject::invokeMethod(parent(), m_action, Qt::QueuedConnection);
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void OnEnter(QWidget* control, std::function<void()> action)
{
    control->installEventFilter(new EnterFilter(control, std::move(action)));
}

void MakeLabelButton(QLabel* label, const QString& name)
{
    static const bool installed = [] {
        QAccessible::installFactory(LabelButtonFactory);
        return true;
    }();
    (void)installed;
    label->setProperty(LabelButtonProperty, true);
    // A screen reader may have met the label already (created while one listens) and been told
    // it is text: that answer is dropped, so the next question gets the button.
    if (QAccessible::isActive())
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(label))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    label->setAccessibleName(name);
    label->setFocusPolicy(Qt::TabFocus);
}

bool ActivatesButton(const QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier || event->isAutoRepeat())
        return false;
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void PaintFocusRing(QWidget* widget, QPainter& painter)
{
    if (!widget->hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(BgrColour(0x0080FF80), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
    painter.restore();
}

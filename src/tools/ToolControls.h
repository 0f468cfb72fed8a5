// Small pieces the target tools' windows share: a label that can be clicked, the quick-list arrow
// pictures and label colours written as the layouts write them.
#pragma once
#include <QLabel>
#include <QPixmap>

#include "platform/ArrowDirection.h"
#include "platform/LabelColour.h"

// A label that emits clicked() when the left button is released over it. Presses are taken, so
// a click on it never starts a window drag.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

QPixmap ArrowPicture(const QSize& size, ArrowDirection direction, bool highlighted);

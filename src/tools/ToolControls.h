// Small pieces the target tools' windows share: a label that can be clicked, the quick-list arrow
// pictures, label colours written as the layouts write them, and the way to the control center's
// trace (idle when no control center is open).
#pragma once
#include <QLabel>
#include <QPixmap>
#include <cstdint>

#include "control/Bas_Trace.h"

class aControl;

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

enum class ArrowDirection { Left, Right };
QPixmap ArrowPicture(const QSize& size, ArrowDirection direction, bool highlighted);

// Text colour (and a transparent background) from an &H00BBGGRR& value.
void SetTextColour(QLabel* label, std::uint32_t bbggrr);

// The control center's trace, or an idle one when no control center is open.
const TraceState& CurrentTrace();

// SPDX-License-Identifier: GPL-3.0-or-later
// The trace bar as assistive technology sees it: one progress indicator named "Trace" over the 36
// segments, whose value is the seconds left of the running trace (none while no trace runs). It
// draws nothing and lets the mouse through; the segments beneath it are the picture.
#pragma once
#include <QWidget>
#include <optional>

class TraceMeter : public QWidget {
    Q_OBJECT

public:
    explicit TraceMeter(QWidget* parent);

    // The seconds left, or none when no trace runs; a screen reader is told of the change.
    void showSeconds(std::optional<int> seconds);
    std::optional<int> seconds() const { return m_seconds; }
    // "12 seconds left" or "No trace".
    QString valueText() const;

private:
    std::optional<int> m_seconds;
};

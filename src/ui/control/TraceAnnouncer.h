// SPDX-License-Identifier: GPL-3.0-or-later
// Where the trace's announcements reach a screen reader: a label with the alert role on the
// control center's play area. It is there for assistive technology only: one pixel, its text
// invisible (the status line and the tracker show the trace to the eye). Each announcement
// replaces its text and shows it afresh, which a screen reader speaks as a new alert.
#pragma once
#include <QLabel>

struct TraceAnnouncement;

class TraceAnnouncer : public QLabel {
    Q_OBJECT

public:
    explicit TraceAnnouncer(QWidget* playArea);

    void announce(const TraceAnnouncement& announcement);
};

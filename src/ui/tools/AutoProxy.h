// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic proxy: while its small window is open every trace that starts lasts half as long
// again. It has no settings; it is on exactly while the window is open, and every way the window
// closes (its cross, Esc, closing all windows, opening it afresh) switches it off. A trace that
// is already running keeps its length either way: the trace start alone reads the flag.
#pragma once
#include "ui/common/ToolWindow.h"

class AutoProxy : public ToolWindow {
    Q_OBJECT

public:
    explicit AutoProxy(GameSession& session, QWidget* screen = nullptr);
    ~AutoProxy() override;

    // ABOUT AUTOPROXY: what the proxy does, in the post viewer.
    void showAbout();

protected:
    void closeEvent(QCloseEvent* event) override;
};

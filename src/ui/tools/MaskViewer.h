// SPDX-License-Identifier: GPL-3.0-or-later
// The mask viewer: the report of the agent's mask file (the agent's figures and every robbed
// server with its password) in a read-only box with hold-to-scroll arrows. The control center
// opens a fresh viewer each time, so the report is always built anew.
//
// An arrow scrolls from the press on it until the mouse button is released, wherever the pointer
// has gone meanwhile; a move over the window with no button held lets go of both (a release the
// window never saw). The scroll timers run only while an arrow is held, so an idle viewer costs
// nothing. The caret moves through the report's characters, CR LF counting two.
#pragma once
#include <QPlainTextEdit>
#include <QTimer>
#include <vector>

#include "rules/tools/MaskScroll.h"
#include "ui/common/ToolWindow.h"

class MaskViewer : public ToolWindow {
    Q_OBJECT

public:
    explicit MaskViewer(GameSession& session, QWidget* screen = nullptr);

    // The mask file's report into the text box.
    void loadReport();
    // Both arrows let go.
    void releaseArrows();
    // The ABOUT button: what a mask file is, in the post viewer.
    void showAbout();

    // Timer handlers; tests call them instead of waiting. The fine tick makes the four small
    // moves, the coarse tick the large one.
    void coarseScrollTick();
    void fineScrollTick();

    bool scrollingUp() const { return m_scrollUp; }
    bool scrollingDown() const { return m_scrollDown; }
    const QTimer& coarseScrollTimer() const { return m_coarseScrollTimer; }
    const QTimer& fineScrollTimer() const { return m_fineScrollTimer; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setScrolling(MaskScrollDirection direction, bool held);
    void moveCaret(int (*tick)(int, int, MaskScrollDirection));

    QPlainTextEdit* m_report = nullptr;
    QWidget* m_scrollTrack = nullptr;
    PictureButton* m_upArrow = nullptr;
    PictureButton* m_downArrow = nullptr;
    PictureButton* m_aboutButton = nullptr;
    QTimer m_coarseScrollTimer;
    QTimer m_fineScrollTimer;

    bool m_scrollUp = false;
    bool m_scrollDown = false;
    std::vector<int> m_lineLengths;  // the report's lines, without their CR LF
    int m_reportCaret = 0;           // the caret in the report's characters
};

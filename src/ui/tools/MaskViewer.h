// The mask viewer: the report of the agent's mask file (the agent's figures and every robbed
// server with its password) in a read-only box with hold-to-scroll arrows. The control center
// opens a fresh viewer each time, so the report is always built anew.
//
// The scroll timers run only while an arrow is held, so an idle viewer costs nothing.
#pragma once
#include <QPlainTextEdit>
#include <QTimer>

#include "rules/tools/MaskScroll.h"
#include "ui/common/ToolWindow.h"

class MaskViewer : public ToolWindow {
    Q_OBJECT

public:
    explicit MaskViewer(GameSession& session, QWidget* screen = nullptr);

    // The report into `ll`.
    void iLoAdMaSKFiLE();
    // Both arrows let go; the number is not used.
    void White(int unused = 0);
    // The ABOUT button: what a mask file is, in the post viewer.
    void Image9_Click();

    // Timer handlers; tests call them instead of waiting. Timer3 makes the four fine moves,
    // Timer2 the coarse one.
    void Timer2_Timer();
    void Timer3_Timer();

    bool ScrollingUp() const { return m_scrollUp; }
    bool ScrollingDown() const { return m_scrollDown; }

    QPlainTextEdit* ll = nullptr;
    QWidget* Shape1 = nullptr;
    PictureButton* iup = nullptr;
    PictureButton* idown = nullptr;
    PictureButton* Image9 = nullptr;  // ABOUT
    QTimer Timer2;
    QTimer Timer3;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetScrolling(MaskScrollDirection direction, bool held);
    void MoveCaret(int (*tick)(int, int, MaskScrollDirection));

    bool m_scrollUp = false;
    bool m_scrollDown = false;
};

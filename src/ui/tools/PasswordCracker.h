// SPDX-License-Identifier: GPL-3.0-or-later
// The password cracker: the player picks a target (typed, or stepped to from the quick list) and
// starts the crack; the eight letters of its password turn up one by one at a pace set by the CPU
// speed while the cracker's own trace runs. The crack's progress lives in the game state; a
// cracked password goes there too, which the control center shows above its connect button, and
// its address into the quick list. The rules are in rules/tools/PasswordCrack.h; this window runs
// the timers and draws the progress.
//
// It takes no keys of its own: only Enter (crack) and Esc (close) in the target box.
#pragma once
#include <QFrame>
#include <QLineEdit>
#include <QTimer>
#include <array>

#include "rules/tools/PasswordCrack.h"
#include "rules/tools/ToolTarget.h"
#include "ui/common/ToolWindow.h"

class PasswordCracker : public ToolWindow {
    Q_OBJECT

public:
    explicit PasswordCracker(GameSession& session, QWidget* screen = nullptr);
    ~PasswordCracker() override;

    // The crack button (and Enter in the target box).
    void startCrack();
    // The cancel button.
    void cancelCrack();
    // The quick-list arrows.
    void stepTarget(ListStep step);

    // Timer handlers; tests call them instead of waiting. The crack timer shows the next letter;
    // the two activity timers let the bar under the letters shrink and grow while it runs.
    void crackTick();
    void activityDownTick();
    void activityUpTick();

    int crackerToken() const { return m_crackerToken; }
    const QTimer& crackTimer() const { return m_crackTimer; }
    bool activityRunning() const { return m_activityDownTimer.isActive() || m_activityUpTimer.isActive(); }

    // Locks the target box while a cracker's trace runs (this cracker's or another's), unlocks it
    // otherwise.
    void traceChanged() override;

protected:
    bool keyPreview(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void drawLetters();
    void showAllActivityBars();
    void colourActivityBars();
    void stopTimers();
    void crackEnded(const QString& status, std::uint32_t bbggrr);
    void setStatus(const QString& text, std::uint32_t bbggrr);

    QLineEdit* m_targetBox = nullptr;
    PictureButton* m_backButton = nullptr;
    PictureButton* m_onButton = nullptr;
    HotSpot* m_crackHotArea = nullptr;  // the larger click area around the crack button
    PictureButton* m_crackButton = nullptr;
    PictureButton* m_cancelButton = nullptr;
    QFrame* m_letterBox = nullptr;
    std::array<QLabel*, PasswordPositions> m_letters{};  // position 1 at [0]
    QLabel* m_statusLabel = nullptr;
    std::array<QFrame*, 19> m_activityBars{};

    QTimer m_crackTimer;         // 100 ms at first, then the crack interval
    QTimer m_activityDownTimer;  // one bar a frame
    QTimer m_activityUpTimer;

    int m_crackerToken = 1;
    ServerRecord m_crackTarget;
    int m_listIndex = 0;
    int m_activityBar = 18;  // the bar the activity timers hide or show next
};

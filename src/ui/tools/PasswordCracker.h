// The password cracker: the player picks a target (typed, or stepped to from the quick list) and
// starts the crack; the eight letters of its password turn up one by one at a pace set by the CPU
// speed while the cracker's own trace runs. A cracked password goes into the game state, which the
// control center shows above its connect button, and its address into the quick list. The rules are in rules/tools/PasswordCrack.h; this
// window runs the timers and draws the progress.
//
// It takes no keys of its own: only Enter (crack) and Esc (close) in the target box.
#pragma once
#include <QFrame>
#include <QLineEdit>
#include <QTimer>
#include <array>

#include "rules/tools/PasswordCrack.h"
#include "ui/common/ToolWindow.h"

class PasswordCracker : public ToolWindow {
    Q_OBJECT

public:
    explicit PasswordCracker(GameSession& session, QWidget* screen = nullptr);
    ~PasswordCracker() override;

    void CrackNow();
    void SeTTrAce();
    void SetUnknown();
    void LoadShapeZ();
    void SetSomeColors();
    void Cancel();
    void StepTarget(int step);  // ">" is +1, "<" is -1

    // Timer handlers; tests call them instead of waiting.
    void tmrCrack_Timer();
    void tmrDown_Timer();
    void tmrUp_Timer();

    int crackerToken() const { return m_crackerToken; }
    const ServerRecord& CrackTarget() const { return m_crackTarget; }
    const CrackProgress& Progress() const { return m_progress; }

    // Locks the target box while a cracker's trace runs (this cracker's or another's), unlocks it
    // otherwise.
    void traceChanged() override;

    QLineEdit* txtTarget = nullptr;
    PictureButton* lo = nullptr;
    PictureButton* ko = nullptr;
    HotSpot* Label1 = nullptr;        // the larger click area around the crack button
    PictureButton* Image7 = nullptr;  // crack
    PictureButton* Image9 = nullptr;  // cancel
    QFrame* Box = nullptr;
    std::array<QLabel*, PasswordPositions + 1> Pass{};  // [1..8]
    QLabel* Status = nullptr;
    std::array<QFrame*, 19> Shape1{};                   // [0..18]

    QTimer tmrCrack;  // 100 ms at first, then the crack interval
    QTimer tmrDown;   // the activity bar, one frame
    QTimer tmrUp;

protected:
    bool keyPreview(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowLetters();
    void CrackComplete();
    void CrackFailed();
    void SetStatus(const QString& text, std::uint32_t bbggrr);

    int m_crackerToken = 1;
    ServerRecord m_crackTarget;
    CrackProgress m_progress;
    int m_listIndex = 0;
    int m_shapeIndex = 18;
};

// What the basic and the advanced IP lookup share: a target box filled by typing or by the
// quick-list arrows, the LOOKUP button and the result box. The basic lookup shows address, host
// name and trace time and leaves money and files "Unknown"; the advanced one shows all five.
// A lookup costs nothing and neither starts nor touches a trace. Enter does not look up.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "rules/tools/ToolTarget.h"
#include "ui/common/ToolWindow.h"

enum class LookupKind { Basic, Advanced };

class LookupWindow : public ToolWindow {
    Q_OBJECT

public:
    LookupWindow(GameSession& session, LookupKind kind, QWidget* screen);

    // The LOOKUP button.
    void LookITUP();
    // The arrows: ">" is +1, "<" is -1.
    void StepTarget(ListStep step);

    QLineEdit* txtTarget = nullptr;
    PictureButton* lo = nullptr;
    PictureButton* ko = nullptr;
    PictureButton* Image7 = nullptr;  // LOOKUP
    QFrame* Box = nullptr;
    QLabel* lIPAddress = nullptr;
    QLabel* lHostname = nullptr;
    QLabel* lMoney = nullptr;
    QLabel* lTracetime = nullptr;
    QLabel* lFilecount = nullptr;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void BuildControls();
    void UnableToConnect();

    LookupKind m_kind;
    int m_listIndex = 0;
};

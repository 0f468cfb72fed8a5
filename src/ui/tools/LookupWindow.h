// SPDX-License-Identifier: GPL-3.0-or-later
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
    void lookUp();
    // The quick-list arrows.
    void stepTarget(ListStep step);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void buildControls();
    void showUnableToConnect();

    QLineEdit* m_targetBox = nullptr;
    PictureButton* m_backButton = nullptr;
    PictureButton* m_onButton = nullptr;
    PictureButton* m_lookupButton = nullptr;
    QFrame* m_resultBox = nullptr;
    QLabel* m_addressValue = nullptr;
    QLabel* m_hostnameValue = nullptr;
    QLabel* m_moneyValue = nullptr;
    QLabel* m_traceTimeValue = nullptr;
    QLabel* m_fileCountValue = nullptr;

    LookupKind m_kind;
    int m_listIndex = 0;
};

// The main menu's new-agent box (`BoxNewGame`): codename, location and e-mail with their limits,
// the submit button and the three timers of the short "connecting" animation. It does not judge
// the inputs: when the animation ends it tells the menu, which runs the sign-up.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "ui/menu/MenuPictureBox.h"

class PictureButton;

class SignUpBox : public MenuPictureBox {
public:
    static constexpr int LocationLimit = 16;
    static constexpr int EmailLimit = 26;

    explicit SignUpBox(QWidget* parent = nullptr);

    // Starts the animation; ignored while one runs, so a second submit cannot sign up twice.
    void SubIT();
    bool IsAnimating() const;

    // Enter in one of the three text boxes: codename -> location -> e-mail -> submit.
    void EnterPressed(QWidget* field);
    bool IsField(const QWidget* widget) const;

    void tmr1_Timer();
    void tmr2_Timer();
    void tmr3_Timer();

    // Called when the animation ends (the menu's Init_New_Agent).
    std::function<void()> onAnimationDone;

    QLineEdit* txtName = nullptr;
    QLineEdit* txtLocation = nullptr;
    QLineEdit* txtEmail = nullptr;
    PictureButton* imOK = nullptr;
    QLabel* status = nullptr;
    QTimer tmr1;  // 1000 ms
    QTimer tmr2;  // 1400 ms
    QTimer tmr3;  // 800 ms

    static constexpr const char* ExampleEmail = "agent@corvexis.net";
};

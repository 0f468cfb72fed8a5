// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's new-agent box: codename, location and e-mail with their limits, the optional
// world seed with the choice of today's daily contract, the submit button and the three timers of
// the short "connecting" animation. Its fields take no control
// character; a text longer than a field scrolls inside it. It does not judge the inputs: when the
// animation ends it tells the menu, which runs the sign-up.
#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "ui/menu/MenuPictureBox.h"

struct GamePaths;
class PictureButton;
class PicturePrefetch;

class SignUpBox : public MenuPictureBox {
    Q_OBJECT

public:
    static constexpr int LocationLimit = 16;
    static constexpr int EmailLimit = 26;
    static constexpr const char* ExampleEmail = "agent@corvexis.net";
    // Room for more than the longest seed, so that a seed pasted too long reaches the sign-up's
    // check and its message instead of being cut to another seed.
    static constexpr int SeedLimit = 40;

    explicit SignUpBox(QWidget* parent = nullptr);

    // The box's picture and the submit button's, from the game's `id` folder; the button's come
    // from `prefetched` when given (`buttonPictures` names them for it).
    void loadPictures(const GamePaths& paths, PicturePrefetch* prefetched = nullptr);
    static std::vector<std::filesystem::path> buttonPictures(const GamePaths& paths);

    // What the player typed, as typed.
    QString codename() const;
    QString location() const;
    QString email() const;
    // The seed field's text, as typed (ignored when the daily contract is chosen).
    QString seedText() const;
    // Whether the player chose today's daily contract.
    bool dailyContract() const;
    // Puts the keyboard in the codename field, its text selected.
    void focusCodename();

    // Starts the animation; ignored while one runs, so a second submit cannot sign up twice.
    void submit();
    bool isAnimating() const;

    // Enter in one of the text boxes: codename -> location -> e-mail -> submit; in the seed box or
    // on the daily contract's tick box, submit.
    void enterPressed(QWidget* field);
    bool isField(const QWidget* widget) const;

    // The animation's three steps: connecting (1000 ms), sending (1400 ms), receiving (800 ms);
    // each tick ends its step and starts the next.
    void connectingTick();
    void sendingTick();
    void receivingTick();
    const QTimer& connectingTimer() const { return m_connectingTimer; }
    const QTimer& sendingTimer() const { return m_sendingTimer; }
    const QTimer& receivingTimer() const { return m_receivingTimer; }

    // Called when the animation ends: the menu signs the agent up.
    std::function<void()> onAnimationDone;

private:
    void showDailyContract(bool chosen);

    QLineEdit* m_codenameField = nullptr;
    QLineEdit* m_locationField = nullptr;
    QLineEdit* m_emailField = nullptr;
    QLineEdit* m_seedField = nullptr;
    QCheckBox* m_dailyContractBox = nullptr;
    QString m_typedSeed;  // the seed field's text while the contract's date shows in it
    PictureButton* m_submitButton = nullptr;
    QLabel* m_connectionStatus = nullptr;
    QTimer m_connectingTimer;
    QTimer m_sendingTimer;
    QTimer m_receivingTimer;
};

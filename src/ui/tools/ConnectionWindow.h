// SPDX-License-Identifier: GPL-3.0-or-later
// The connection window: logs the player in to a target with its password and lets him work on
// it: see and transfer the account balance, open the server's files, or shut the server down.
// The first password attempt starts the connection's trace, which runs until he disconnects or
// closes the window. The rules are in rules/tools/Connection.h; this window runs the timers and
// shows the panels.
//
// It takes no keys of its own: only Enter in the target box (connect) and in the password box.
#pragma once
#include <QLineEdit>
#include <QTimer>

#include "rules/tools/Connection.h"
#include "rules/tools/ToolTarget.h"
#include "ui/common/ToolWindow.h"

class ClickLabel;

class ConnectionWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit ConnectionWindow(GameSession& session, QWidget* screen = nullptr);
    ~ConnectionWindow() override;

    // The connect button (and Enter in the target box): the password panel opens.
    void connectToTarget();
    // LOGIN (and Enter in the password box).
    void tryPassword();
    // DISCONNECT.
    void disconnectFromServer();
    // The quick-list arrows.
    void stepTarget(ListStep step);

    // The connected menu and the money panel.
    void showBalance();        // "Bank Balance"
    void openTransfer();       // TRANSFER: the bank code box and SEND
    void closeBalance();       // BACK
    void transferMoney();      // SEND
    void openFiles();          // "Files"
    void shutDownServer();     // "Shut Down"

    // Timer handlers; tests call them instead of waiting.
    void traceTick();          // 100 ms, always on: the countdown line
    void unknownTargetTick();  // "Unable to Connect - Unknown Target" back to "Not Connected"
    void errorBlinkTick();     // the blink of "PASSWORD ERROR"
    void transferTick();       // the transfer's delay is over

    const QTimer& unknownTargetTimer() const { return m_unknownTargetTimer; }
    const QTimer& errorBlinkTimer() const { return m_errorBlinkTimer; }
    const QTimer& transferTimer() const { return m_transferTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildPasswordPanel();
    void buildMenuPanel();
    void buildMoneyPanel();
    void setStatus(const QString& text, std::uint32_t bbggrr);
    void setTransferControlsVisible(bool visible);
    void startErrorBlink();
    void closeFileBrowser();

    QLineEdit* m_targetBox = nullptr;
    PictureButton* m_backButton = nullptr;
    PictureButton* m_onButton = nullptr;
    PictureButton* m_connectButton = nullptr;
    PictureButton* m_disconnectButton = nullptr;
    QLabel* m_statusLabel = nullptr;

    QWidget* m_passwordPanel = nullptr;
    QLineEdit* m_passwordBox = nullptr;
    PictureButton* m_loginButton = nullptr;
    QLabel* m_passwordError = nullptr;  // "PASSWORD ERROR"

    QWidget* m_menuPanel = nullptr;     // the connected menu
    PictureButton* m_balanceIcon = nullptr;
    ClickLabel* m_balanceEntry = nullptr;
    PictureButton* m_filesIcon = nullptr;
    ClickLabel* m_filesEntry = nullptr;
    PictureButton* m_shutDownIcon = nullptr;
    ClickLabel* m_shutDownEntry = nullptr;

    QWidget* m_moneyPanel = nullptr;
    QLabel* m_balanceHeading = nullptr;  // "Account Balance: " and the address
    QLabel* m_balanceLabel = nullptr;
    PictureButton* m_transferButton = nullptr;
    QLabel* m_toCaption = nullptr;       // "to", before the bank code
    QLineEdit* m_bankCodeBox = nullptr;
    PictureButton* m_sendButton = nullptr;
    PictureButton* m_moneyBackButton = nullptr;

    QTimer m_traceTimer;          // 100 ms, always on
    QTimer m_unknownTargetTimer;  // 4000 ms
    QTimer m_errorBlinkTimer;     // 400 ms
    QTimer m_transferTimer;       // 1400 ms

    ServerRecord m_connectTarget;
    std::string m_connectedIp;
    std::string m_connectedHost;
    int m_listIndex = 0;
    int m_statusHeldTicks = 0;  // countdown ticks the status line keeps its text
    int m_errorBlink = 0;
};

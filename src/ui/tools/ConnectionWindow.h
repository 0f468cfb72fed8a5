// The connection window: logs the player in to a target with its password and lets him work on
// it: see and transfer the account balance, open the server's files, or shut the server down.
// The first password attempt starts the connection's trace, which runs until he disconnects or
// closes the window. The rules are in rules/tools/Connection.h; this window runs the timers and shows
// the panels.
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

    void Connect_Now();
    void CheckPass();
    void TransferNOW();
    void Disconnect();
    void ErrorINIT();
    void StepTarget(ListStep step);

    // The connected menu and the money panel.
    void BankBalance_Click();   // f1
    void ShowTransfer_Click();  // i10
    void Back_Click();          // i8
    void Transfer_Click();      // i12
    void Files_Click();         // f2
    void ShutDown_Click();      // f3

    // Timer handlers; tests call them instead of waiting.
    void traceTick();
    void tmrx_Timer();
    void tmrError_Timer();
    void tmrOK_Timer();

    const ServerRecord& ConnectTarget() const { return m_connectTarget; }

    QLineEdit* txtTarget = nullptr;
    PictureButton* lo = nullptr;
    PictureButton* ko = nullptr;
    PictureButton* Image7 = nullptr;  // connect
    PictureButton* Image9 = nullptr;  // disconnect
    QLabel* Status = nullptr;

    QWidget* PassBox = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* tpass = nullptr;
    PictureButton* Image8 = nullptr;  // try the password
    QLabel* Label2 = nullptr;         // "PASSWORD ERROR"

    QWidget* Box = nullptr;
    QLabel* Label6 = nullptr;
    PictureButton* f1 = nullptr;
    ClickLabel* l1 = nullptr;
    PictureButton* f2 = nullptr;
    ClickLabel* l2 = nullptr;
    QLabel* Image10 = nullptr;
    QLabel* Label5 = nullptr;
    PictureButton* f3 = nullptr;
    ClickLabel* l3 = nullptr;

    QWidget* MoneyBox = nullptr;
    QLabel* lblIP = nullptr;
    QLabel* lblMoney = nullptr;
    PictureButton* i10 = nullptr;
    QLabel* Label3 = nullptr;  // "to"
    QLineEdit* tAcc = nullptr;
    PictureButton* i12 = nullptr;
    PictureButton* i8 = nullptr;

    QTimer tmrTrace;  // 100 ms, always on: the countdown line
    QTimer tmrx;      // 4000 ms: "Unable to Connect - Unknown Target" back to "Not Connected"
    QTimer tmrError;  // 400 ms: the blink of "PASSWORD ERROR"
    QTimer tmrOK;     // 1400 ms: the transfer delay

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildPassBox();
    void BuildMenuBox();
    void BuildMoneyBox();
    void SetStatus(const QString& text, std::uint32_t bbggrr);
    void ShowTransferControls(bool visible);
    void CloseFileBrowser();

    ServerRecord m_connectTarget;
    std::string m_connectedIp;
    std::string m_connectedHost;
    int m_listIndex = 0;
    int m_statusHeldTicks = 0;  // countdown ticks the status line keeps its text
    int m_errorBlink = 0;
};

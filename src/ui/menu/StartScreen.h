// The start screen: a small borderless window with three choices (start the game, learn how to
// play, exit), a frame around the selected one and a hint line. Starting hands over to the main
// menu through `onStartGame`; the help page opens in the desktop's web browser.
#pragma once
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/GamePaths.h"
#include "platform/GameSettings.h"
#include "platform/ScreenFrame.h"

class PictureButton;
class HotSpot;

class StartScreen : public QWidget {
    Q_OBJECT

public:
    StartScreen(const GamePaths& paths, GameSettings& settings, QWidget* parent = nullptr);

    // Shows the main menu; called once the start screen has stored the display setting.
    std::function<void()> onStartGame;

    void StartGamenOw();
    // Sets the hint line to the hover text of choice 1..3.
    void StatX(int choice);
    // Moves the frame to choice 1..3.
    void SetXt(int choice);
    // Stores the display setting.
    void SetOpt(const QString& value);
    // Opens the handbook in the desktop's browser; says where the file is when that fails.
    void OpenHelpPage();
    // How the handbook is opened; tests put a browser that fails here.
    std::function<bool(const QUrl&)> openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    int Selection() const { return m_selection; }
    int Framed() const { return m_framed; }

    void Timer1_Timer();
    void Timer2_Timer();

    PictureButton* Command1 = nullptr;  // start the game (choice 1)
    PictureButton* Command3 = nullptr;  // how to play (choice 2)
    PictureButton* Command2 = nullptr;  // exit (choice 3)
    QFrame* Shape1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* ll = nullptr;
    HotSpot* Label2 = nullptr;
    QWidget* Shape2 = nullptr;
    QWidget* Shape3 = nullptr;
    QTimer Timer1;  // 1000 ms, while shown
    QTimer Timer2;  // 400 ms, while shown

protected:
    // The blinking square and the stepping light run only while the screen is shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PictureButton* Choice(int choice) const;
    void Hovered(int choice);
    void Select(int choice);
    bool keyPreview(QKeyEvent* event);

    GamePaths m_paths;
    GameSettings& m_settings;
    std::array<QPixmap, 4> m_choicePicture;  // 1..3, shown in Image4
    int m_selection = 1;
    int m_framed = 1;
    std::unique_ptr<SteppingLight> m_stepLight;
    bool m_dragging = false;
    QPoint m_dragGrab;
};

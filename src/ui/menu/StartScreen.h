// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "rules/menu/MenuNavigation.h"

class PictureButton;
class HotSpot;

class StartScreen : public QWidget {
    Q_OBJECT

public:
    StartScreen(const GamePaths& paths, GameSettings& settings, QWidget* parent = nullptr);

    // Shows the main menu; the start screen stores the display setting on the next turn of the
    // event loop.
    std::function<void()> onStartGame;

    // Shows the loading line, hands over to the menu and then stores the display setting.
    void startGame();
    // Opens the handbook in the desktop's browser; says where the file is when that fails.
    void openHelpPage();
    // How the handbook is opened; tests put a browser that fails here.
    std::function<bool(const QUrl&)> openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    StartChoice selection() const { return m_selection; }

    // The square in the bottom corner blinks (1000 ms); the light beside it steps (400 ms).
    void blinkTick();
    void stepTick();
    const QTimer& blinkTimer() const { return m_blinkTimer; }
    const QTimer& stepTimer() const { return m_stepTimer; }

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
    PictureButton* choiceButton(StartChoice choice) const;
    // The picture of a choice, drawn when first shown: the screen opens with one.
    const QPixmap& choicePicture(StartChoice choice);
    void hovered(StartChoice choice);
    // The frame, the hint line and the picture always describe the same choice, whether the mouse
    // or the arrow keys picked it.
    void select(StartChoice choice);
    void frameChoice(StartChoice choice);
    bool keyPreview(QKeyEvent* event);

    GamePaths m_paths;
    GameSettings& m_settings;
    std::array<QPixmap, StartChoiceCount> m_choicePictures;
    StartChoice m_selection = StartChoice::StartGame;
    StartChoice m_framed = StartChoice::StartGame;
    bool m_dragging = false;
    QPoint m_dragGrab;

    PictureButton* m_startButton = nullptr;
    PictureButton* m_howToPlayButton = nullptr;
    PictureButton* m_exitButton = nullptr;
    QFrame* m_selectionFrame = nullptr;
    QLabel* m_hintLine = nullptr;
    QLabel* m_choicePicture = nullptr;   // the selected choice's picture
    QLabel* m_loadingLabel = nullptr;    // shown while the menu is being built
    HotSpot* m_closeCorner = nullptr;    // under the close mark in the top right corner
    QWidget* m_blinkSquare = nullptr;
    QWidget* m_steppingSquare = nullptr;
    std::unique_ptr<SteppingLight> m_steppingLight;
    QTimer m_blinkTimer;  // 1000 ms, while shown
    QTimer m_stepTimer;   // 400 ms, while shown
};

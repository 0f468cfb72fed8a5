// The win screen: congratulations and the elite agents' account between the two "Elite Agent"
// message boxes of the win sequence. Closed by its close button; the caller shows it modal.
#pragma once
#include <QLabel>

#include "platform/FloatingWindow.h"

struct GamePaths;
class HotSpot;
class PictureButton;

class WinScreen : public FloatingWindow {
    Q_OBJECT

public:
    WinScreen(const GamePaths& paths, QWidget* screen);

    QLabel* Head = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    PictureButton* Command1 = nullptr;
    HotSpot* Label9 = nullptr;
};

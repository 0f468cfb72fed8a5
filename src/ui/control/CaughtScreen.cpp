#include "ui/control/CaughtScreen.h"

#include <QPointer>

#include "core/GamePaths.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/PictureButton.h"

CaughtScreen::CaughtScreen(const GamePaths& paths, QWidget* screen) : FloatingWindow(screen, 5040, 4215)
{
    setObjectName("CaughtScreen");
    setBackground(LoadPicture(paths.assetFile("m-16.imz")));
    auto* clickArea = new HotSpot("Continue", this);
    clickArea->setObjectName("clickArea");
    clickArea->setGeometry(TwipRect(-600, 120, 6015, 4815));
    connect(clickArea, &HotSpot::clicked, this, &CaughtScreen::dismiss);
    centreOnScreen();
}

void CaughtScreen::dismiss()
{
    QPointer<CaughtScreen> self(this);
    close();
    // The receivers may destroy the control center and this window with it; emit last.
    if (self)
        emit returnToMenu();
}

void CaughtScreen::dragFinished()
{
    if (!dragMoved())
        dismiss();
}

#include "ui/control/CaughtScreen.h"

#include <QLabel>
#include <QPointer>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/PictureButton.h"

namespace {

constexpr int PictureHeight = 4215;
constexpr int DebriefHeight = 2160;

} // namespace

CaughtScreen::CaughtScreen(const GamePaths& paths, QWidget* screen, const QString& debrief)
    : FloatingWindow(screen, 5040, PictureHeight + (debrief.isEmpty() ? 0 : DebriefHeight))
{
    setObjectName("CaughtScreen");
    setBackground(LoadPicture(paths.assetFile("m-16.imz")));
    if (!debrief.isEmpty()) {
        auto* debriefLabel = new QLabel(debrief, this);
        debriefLabel->setObjectName("debriefLabel");
        debriefLabel->setGeometry(TwipRect(240, PictureHeight + 60, 5040 - 480, DebriefHeight - 180));
        debriefLabel->setFont(GameFont(7.5));
        debriefLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        debriefLabel->setWordWrap(true);
        SetTextColour(debriefLabel, QColor(0xe8, 0xff, 0xf0));
    }
    auto* clickArea = new HotSpot(this);
    clickArea->setObjectName("clickArea");
    clickArea->setGeometry(TwipRect(-600, 120, 6015, 4815 + (debrief.isEmpty() ? 0 : DebriefHeight)));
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

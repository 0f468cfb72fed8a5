// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/CaughtScreen.h"

#include <QLabel>
#include <algorithm>
#include <QPointer>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/PictureButton.h"

namespace {

constexpr int PictureWidth = 5040;
constexpr int PictureHeight = 4215;
constexpr int DebriefLineHeight = 195;
constexpr int MaxDebriefLines = 16;

// The height of the panel below the picture: the debrief's lines and a margin; none without one.
int DebriefHeight(const QString& debrief)
{
    if (debrief.isEmpty())
        return 0;
    const int lines = std::min(static_cast<int>(debrief.count('\n')) + 1, MaxDebriefLines);
    return lines * DebriefLineHeight + 300;
}

} // namespace

CaughtScreen::CaughtScreen(const GamePaths& paths, QWidget* screen, const QString& debrief)
    : FloatingWindow(screen, PictureWidth, PictureHeight + DebriefHeight(debrief))
{
    setObjectName("CaughtScreen");
    setBackground(LoadPicture(paths.assetFile("m-16.imz")));
    if (!debrief.isEmpty()) {
        // In the caught screen's red: the fatal job under the message.
        auto* debriefLabel = new QLabel(debrief, this);
        debriefLabel->setObjectName("debriefLabel");
        debriefLabel->setGeometry(TwipRect(0, PictureHeight, PictureWidth, DebriefHeight(debrief)));
        debriefLabel->setFont(GameFont(7.5));
        debriefLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        debriefLabel->setWordWrap(true);
        debriefLabel->setStyleSheet("QLabel { color: #ffd2cc; background: #1a0303; border: 1px solid #b01818;"
                                    " border-top: none; padding: 6px 10px; }");
    }
    auto* clickArea = new HotSpot(tr("Continue"), this);
    clickArea->setObjectName("clickArea");
    clickArea->setGeometry(TwipRect(-600, 120, 6015, 4815 + DebriefHeight(debrief)));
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/KeyboardControl.h"
#include "ui/control/EdgeControls.h"

#include <QLineEdit>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/control/ControlLabel.h"

namespace {

// The stepping light cycles through three places 140 twips apart.
constexpr int StepLightHome = 14420;
constexpr int StepLightLast = 14580;
constexpr int StepLightStride = 140;

const QColor White(255, 255, 255);
const QColor Grey = BgrColour(0x00C0C0C0);
const QColor StatusRed = BgrColour(0x000000FF);

// A plain child of the play area painted white by its style sheet; the play area owns it, and the
// object name lets findChild reach it.
QWidget* Light(QWidget* playArea, const char* name, const QRect& place)
{
    auto* light = new QWidget(playArea);
    light->setObjectName(name);
    light->setGeometry(place);
    light->setStyleSheet("background: white;");
    return light;
}

} // namespace

// m_paths is a reference, so the GamePaths must outlive this object. Every widget made here is a
// child of the play area, which deletes them.
EdgeControls::EdgeControls(QWidget* playArea, const GamePaths& paths) : m_paths(paths)
{
    m_rightArea = new ControlLabel(playArea);
    m_rightArea->setObjectName("rightHoverArea");
    // Made before the other controls here, it is the lowest sibling among them: Qt stacks later
    // children above earlier ones.
    m_rightArea->setGeometry(TwipRect(3360, 240, 11895, 9615));

    m_statusLine = new QLabel(playArea);
    m_statusLine->setObjectName("statusLine");
    m_statusLine->setGeometry(TwipRect(7200, 960, 7815, 255));
    m_statusLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_statusLine->setFont(GameFont(8.25, true));
    // Transparent to the mouse, so moves over the status line still reach the hover area beneath
    // it.
    m_statusLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_statusLine->setAccessibleDescription(tr("Status"));
    SetTextColour(m_statusLine, White);

    m_exitImage = new ControlLabel(playArea);
    m_exitImage->setObjectName("exitImage");
    m_exitImage->setGeometry(TwipRect(360, 600, 255, 300));
    m_exitImage->setScaledContents(true);
    // A button to a screen reader; the keyboard has "<< Exit to Menu" and Esc for it.
    MakeLabelButton(m_exitImage, tr("Exit to Menu"));
    // With no focus Tab skips the image, and ControlLabel's key handling hands every key to QLabel
    // instead of clicking.
    m_exitImage->setFocusPolicy(Qt::NoFocus);

    m_blinkingLight = Light(playArea, "blinkingLight", TwipRect(570, 245, 120, 105));
    m_steppingLight = Light(playArea, "steppingLight", TwipRect(StepLightHome, 11145, 120, 105));
    // The light widget starts at StepLightHome; SteppingLight gets it with the home, last and
    // stride values and is driven by stepLight.
    m_stepLight = std::make_unique<SteppingLight>(m_steppingLight, StepLightHome, StepLightLast, StepLightStride);

    m_exitLink = new ControlLabel(playArea);
    m_exitLink->setObjectName("exitToMenu");
    m_exitLink->setText(tr("<< Exit to Menu"));
    m_exitLink->setGeometry(TwipRect(360, 8880, 1935, 255));
    m_exitLink->setFont(GameFont(8.25, true));
    m_exitLink->setCursor(Qt::PointingHandCursor);
    SetTextColour(m_exitLink, White);
    MakeLabelButton(m_exitLink, tr("Exit to Menu"));

    m_console = new QLineEdit(playArea);
    m_console->setObjectName("consoleBox");
    m_console->setGeometry(TwipRect(14520, 7080, 495, 285));
    m_console->setMaxLength(1);
    m_console->setAlignment(Qt::AlignCenter);
    m_console->setAccessibleName(tr("Console"));
    m_console->hide();

    QObject::connect(m_exitImage, &ControlLabel::moved, m_exitImage, [this] { showExitHover(true); });
    QObject::connect(m_exitLink, &ControlLabel::moved, m_exitLink, [this] { showExitLinkHover(true); });
    QObject::connect(m_rightArea, &ControlLabel::moved, m_rightArea, [this] {
        if (onRightAreaMoved)
            onRightAreaMoved();
    });
    for (ControlLabel* exit : {m_exitImage, m_exitLink})
        QObject::connect(exit, &ControlLabel::clicked, exit, [this] {
            if (onLeave)
                onLeave();
        }, Qt::QueuedConnection);
    // Also queued, with the text copied into the posted call. clearConsole on a box holding a
    // character triggers this too, with an empty string.
    QObject::connect(m_console, &QLineEdit::textChanged, m_console, [this](const QString& text) {
        if (onConsoleTyped)
            onConsoleTyped(text);
    }, Qt::QueuedConnection);
}

void EdgeControls::loadPictures()
{
    m_exitPicture = LoadPicture(m_paths.assetFile("m-06.imz"));
    // Reset so the next hover move passes the check in showExitHover and loads the hover picture
    // again.
    m_exitHover = false;
    m_exitImage->setPixmap(m_exitPicture);
}

void EdgeControls::showStatus(const QString& text)
{
    // White is set each time, so the red of showWarningColour lasts only until the next status.
    SetTextColour(m_statusLine, White);
    m_statusLine->setText(text.trimmed());
    m_statusLine->show();
}

void EdgeControls::showWarningColour()
{
    SetTextColour(m_statusLine, StatusRed);
}

bool EdgeControls::flashStep(int step)
{
    // Steps 0, 2, 4 and 6 show the line, 1, 3 and 5 hide it; from 7 on it stays hidden and false
    // ends the flash.
    if (step >= 7) {
        m_statusLine->hide();
        return false;
    }
    m_statusLine->setVisible(step % 2 == 0);
    return true;
}

void EdgeControls::showExitHover(bool hovered)
{
    // Every move over the image calls this; unchanged state returns here, so the picture is not
    // reloaded on each move.
    if (hovered == m_exitHover)
        return;
    m_exitHover = hovered;
    // The hover picture is loaded from its file each time the hover starts; only the plain picture
    // is kept.
    m_exitImage->setPixmap(hovered ? LoadPicture(m_paths.assetFile("m-ss06.imz")) : m_exitPicture);
}

void EdgeControls::showExitLinkHover(bool hovered)
{
    if (hovered == m_exitLinkHover)
        return;
    m_exitLinkHover = hovered;
    SetTextColour(m_exitLink, hovered ? Grey : White);
}

void EdgeControls::armConsole()
{
    m_consoleArmed = true;
    m_console->hide();
}

void EdgeControls::showConsole()
{
    if (!m_consoleArmed)
        return;
    m_console->show();
    m_console->raise();
    // Raised above its siblings and focused, so the typed character lands in this box.
    m_console->setFocus();
}

void EdgeControls::clearConsole()
{
    m_console->clear();
}

void EdgeControls::blinkLight()
{
    // Each call flips the visibility; two calls bring it back.
    m_blinkingLight->setVisible(!m_blinkingLight->isVisible());
}

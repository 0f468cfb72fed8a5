// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/AutoProxy.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "core/CommonRules.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"

namespace {

const char* const AboutText = QT_TRANSLATE_NOOP(
    "AutoProxy",
    "When 'Automatic Proxy' is running, all your internet connections will be routed through a remote "
    "server.%%This increases the time it takes to be traced down by at least several seconds, which is "
    "usually all the time you need.");

ToolWindowOptions ProxyOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("AutoProxy", "Autoproxy is Active...");
    options.heightTwips = 1230;
    options.background = "m-09.imz";
    options.placement = ToolPlacement::ScreenCentre;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;  // no close-all timer: closing all windows closes it directly
}

} // namespace

AutoProxy::AutoProxy(GameSession& session, QWidget* screen) : ToolWindow(session, ProxyOptions(), screen)
{
    setObjectName("AutoProxy");
    setWindowTitle("Corvexis Hacker");

    // The chrome's button becomes ABOUT AUTOPROXY; the window has no CLOSE button, only its cross.
    disconnect(m_closeButton, &PictureButton::clicked, this, &QWidget::close);
    m_closeButton->setCaption(tr("ABOUT AUTOPROXY"));
    m_closeButton->setGeometry(TwipRect(840, 600, 2235, 375));
    connect(m_closeButton, &PictureButton::clicked, this, &AutoProxy::showAbout);
    m_snapBottomLeft->setGeometry(TwipRect(120, 840, 225, 225));
    m_snapBottomRight->setGeometry(TwipRect(360, 840, 225, 225));

    m_state.trace.proxyActive = true;
}

AutoProxy::~AutoProxy()
{
    // Gone without a close (its screen went first): the proxy goes with it, unless a proxy
    // opened since is running.
    if (isClosed())
        return;
    for (ToolWindow* window : m_session.openToolWindows())
        if (window != this && qobject_cast<AutoProxy*>(window))
            return;
    m_state.trace.proxyActive = false;
}

void AutoProxy::showAbout()
{
    m_session.openPostViewer(tr("Automatic Proxy"), QString::fromStdString(ExpandLineBreaks(tr(AboutText).toStdString())),
                             parentWidget());
}

void AutoProxy::closeEvent(QCloseEvent* event)
{
    // A second close of a window already closed must not switch off a proxy opened since.
    const bool wasOpen = !isClosed();
    ToolWindow::closeEvent(event);
    if (wasOpen && event->isAccepted())
        m_state.trace.proxyActive = false;
}

/*
 * Keeps one process-wide registry of the active screen, the work area, the shared cascade state
 * and two hooks. The screen and work area are held as QPointer, so destroyed widgets read back as
 * null. Each setter stores its value and each getter or notifier reads it, and ResetScreenRegistry
 * replaces all of it at once.
 */
#include "platform/Screens.h"

#include <QPointer>
#include <QWidget>

#include "platform/Twips.h"

namespace {

struct Registry {
    QPointer<QWidget> screen;
    QPointer<QWidget> workArea;
    CascadeState cascade;
    std::function<void()> messageBoxClosed;
    std::function<bool()> toolMenuClose;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

void SetActiveScreen(QWidget* screen)
{
    TheRegistry().screen = screen;
}

QWidget* ActiveScreen()
{
    return TheRegistry().screen.data();
}

void SetWorkArea(QWidget* area)
{
    TheRegistry().workArea = area;
}

QWidget* WorkArea()
{
    return TheRegistry().workArea.data();
}

TwipPoint WorkAreaOrigin(const QWidget* screen)
{
    const QWidget* area = TheRegistry().workArea.data();
    // The origin is (0, 0) when there is no screen, no area, or the area lies outside the screen.
    // An area 10 by 20 pixels in gives 150 by 300 twips.
    if (!screen || !area || (area != screen && !screen->isAncestorOf(area)))
        return {};
    const QPoint origin = area == screen ? QPoint() : area->mapTo(screen, QPoint());
    return {PixelsToTwips(origin.x()), PixelsToTwips(origin.y())};
}

CascadeState& ToolCascade()
{
    return TheRegistry().cascade;
}

void ResetToolCascade()
{
    TheRegistry().cascade = CascadeState{};
}

void SetMessageBoxClosedHook(std::function<void()> hook)
{
    TheRegistry().messageBoxClosed = std::move(hook);
}

void NotifyMessageBoxClosed()
{
    // Copy first: the hook may replace itself.
    const auto hook = TheRegistry().messageBoxClosed;
    if (hook)
        hook();
}

void SetToolMenuCloseHook(std::function<bool()> hook)
{
    TheRegistry().toolMenuClose = std::move(hook);
}

bool CloseToolMenus()
{
    // The hook is copied as in NotifyMessageBoxClosed. With no hook, no menu counts as closed.
    const auto hook = TheRegistry().toolMenuClose;
    return hook ? hook() : false;
}

void ResetScreenRegistry()
{
    TheRegistry() = Registry{};
}

// The control center without a mouse: the order Tab takes through its controls and the shortcuts
// that open the tool menus, the buttons under the quick list and the save. Every key here is one
// the screen gives no other meaning.
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>
#include <vector>

#include "ui/control/ControlCenter.h"
#include "ui/control/ControlLabel.h"

void ControlCenter::setUpKeyboard()
{
    // Top to bottom down the left-hand column, then the trace tracker, the fast-time panel and the
    // tutorial. An open tool column slots in after its menu image (ToolMenuBox).
    const char* order[] = {"advancedToolsImage", "basicToolsImage", "quickList", "quickListAddBox",
                           "quickListAddButton", "quickListDeleteButton", "connectImage", "maskViewerImage",
                           "saveGameImage", "exitToMenu", "traceSeconds", "normalTimeButton", "pauseButton",
                           "fastTimeButton", "tutorialPrevious", "tutorialNext"};
    QWidget* before = nullptr;
    for (const char* name : order) {
        auto* control = m_playArea->findChild<QWidget*>(name);
        if (!control)
            continue;
        if (before)
            QWidget::setTabOrder(before, control);
        before = control;
    }
}

bool ControlCenter::keyboardKey(QKeyEvent* event, QWidget* receiver)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && event->key() == SaveKey) {
        menuImageClicked(MenuImage::SaveGame);
        return true;
    }
    if (modifiers == Qt::AltModifier) {
        switch (event->key()) {
        case AdvancedMenuKey:
        case BasicMenuKey: {
            const ToolMenu menu = event->key() == AdvancedMenuKey ? ToolMenu::Advanced : ToolMenu::Basic;
            openToolColumn(menu);
            if (!toolEntries().empty()) {
                toolEntries().front()->setFocus(Qt::ShortcutFocusReason);
                m_toolMenus->highlightEntry(1);
            }
            return true;
        }
        case ConnectKey:
            QMetaObject::invokeMethod(this, [this] { menuImageClicked(MenuImage::Connect); }, Qt::QueuedConnection);
            return true;
        case MaskViewerKey:
            QMetaObject::invokeMethod(this, [this] { menuImageClicked(MenuImage::MaskViewer); }, Qt::QueuedConnection);
            return true;
        case QuickListKey:
            if (toolColumnOpen())
                closeToolColumn();
            if (auto* list = m_playArea->findChild<QListWidget*>("quickList")) {
                list->setFocus(Qt::ShortcutFocusReason);
                if (list->currentRow() < 0 && list->count() > 0)
                    list->setCurrentRow(0);
            }
            return true;
        default:
            return false;
        }
    }
    if (modifiers == Qt::NoModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const auto& entries = toolEntries();
        if (std::find(entries.begin(), entries.end(), receiver) == entries.end())
            return false;
        moveInToolColumn(event->key() == Qt::Key_Up ? -1 : 1, receiver);
        return true;
    }
    return false;
}

void ControlCenter::moveInToolColumn(int step, QWidget* receiver)
{
    const auto& entries = toolEntries();
    const auto count = static_cast<int>(entries.size());
    const auto at = static_cast<int>(std::find(entries.begin(), entries.end(), receiver) - entries.begin());
    // Round the column, as the quick-list arrows go round the list.
    const int next = ((at + step) % count + count) % count;
    entries[static_cast<std::size_t>(next)]->setFocus(Qt::ShortcutFocusReason);
    m_toolMenus->highlightEntry(next + 1);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The control center without a mouse: the order Tab takes through its controls and the shortcuts
// that open the tool menus, the buttons under the quick list and the save. Every key here is one
// the screen gives no other meaning.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>
#include <algorithm>
#include <vector>

#include "platform/ModalLoop.h"
#include "ui/common/GameSession.h"
#include "ui/common/ToolWindow.h"
#include "ui/control/ControlCenter.h"
#include "ui/control/ControlLabel.h"
#include "ui/control/PlayAreaPicture.h"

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

    // Shortcuts of the whole window, tool windows over it included: the tool menus, the buttons
    // under the quick list, the quick list itself and the save. Text boxes leave Alt and Ctrl
    // keys alone, so they work while the player types a target. Not under a modal box.
    const struct {
        QKeySequence keys;
        void (ControlCenter::*action)();
    } shortcuts[] = {
        {QKeySequence(Qt::ALT | Qt::Key_A), &ControlCenter::openAdvancedToolsByKeys},
        {QKeySequence(Qt::ALT | Qt::Key_B), &ControlCenter::openBasicToolsByKeys},
        {QKeySequence(Qt::ALT | Qt::Key_C), &ControlCenter::connectByKeys},
        {QKeySequence(Qt::ALT | Qt::Key_M), &ControlCenter::maskViewerByKeys},
        {QKeySequence(Qt::ALT | Qt::Key_L), &ControlCenter::focusQuickList},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &ControlCenter::saveByKeys},
        {QKeySequence(Qt::Key_F6), &ControlCenter::nextWindowByKeys},
    };
    for (const auto& [keys, action] : shortcuts) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, action = action] {
            if (ModalDepth() == 0 && !m_closing)
                (this->*action)();
        });
    }
}

void ControlCenter::openAdvancedToolsByKeys()
{
    openToolColumnByKeys(ToolMenu::Advanced);
}

void ControlCenter::openBasicToolsByKeys()
{
    openToolColumnByKeys(ToolMenu::Basic);
}

void ControlCenter::connectByKeys()
{
    menuImageClicked(MenuImage::Connect);
}

void ControlCenter::maskViewerByKeys()
{
    menuImageClicked(MenuImage::MaskViewer);
}

void ControlCenter::nextWindowByKeys()
{
    // Round the open tool windows, then the control center itself, from the one with the focus.
    std::vector<QWidget*> round;
    for (ToolWindow* window : m_session.openToolWindows())
        if (window->isVisible())
            round.push_back(window);
    round.push_back(this);
    const QWidget* focus = QApplication::focusWidget();
    std::size_t at = round.size() - 1;
    for (std::size_t i = 0; i + 1 < round.size(); ++i)
        if (focus && (focus == round[i] || round[i]->isAncestorOf(focus)))
            at = i;
    QWidget* next = round[(at + 1) % round.size()];
    if (auto* window = qobject_cast<ToolWindow*>(next)) {
        window->raise();
        window->takeKeyboard();
    } else if (auto* list = m_playArea->findChild<QWidget*>(toolColumnOpen() ? "toolEntry1" : "quickList")) {
        list->setFocus(Qt::ShortcutFocusReason);
    }
}

void ControlCenter::saveByKeys()
{
    menuImageClicked(MenuImage::SaveGame);
}

bool ControlCenter::keyboardKey(QKeyEvent* event, QWidget* receiver)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down))
        return false;
    const auto& entries = toolEntries();
    if (std::find(entries.begin(), entries.end(), receiver) == entries.end())
        return false;
    moveInToolColumn(event->key() == Qt::Key_Up ? -1 : 1, receiver);
    return true;
}

void ControlCenter::openToolColumnByKeys(ToolMenu menu)
{
    openToolColumn(menu);
    if (toolEntries().empty())
        return;
    toolEntries().front()->setFocus(Qt::ShortcutFocusReason);
    m_toolMenus->highlightEntry(1);
}

void ControlCenter::focusQuickList()
{
    if (toolColumnOpen())
        closeToolColumn();
    auto* list = m_playArea->findChild<QListWidget*>("quickList");
    if (!list)
        return;
    list->setFocus(Qt::ShortcutFocusReason);
    if (list->currentRow() < 0 && list->count() > 0)
        list->setCurrentRow(0);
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

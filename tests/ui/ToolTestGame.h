// SPDX-License-Identifier: GPL-3.0-or-later
// A running game for the tool-window tests: a control center over a small known world, the tool
// openers registered, agents saved to a temporary folder and settings kept out of the player's.
// Construct one per test function; it closes everything it opened.
#pragma once
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "support/UiTestSupport.h"
#include "TraceTestSupport.h"
#include "ui/common/MessageBox.h"
#include "ui/common/ToolWindow.h"
#include "ui/control/ControlCenter.h"
#include "ui/control/ControlLabel.h"
#include "ui/economy/EconomyWindows.h"
#include "ui/tools/ConnectionWindow.h"
#include "ui/tools/ToolWindows.h"

namespace tooltest {

inline ServerRecord Server(const char* ip, const char* host, const char* password, int money,
                           const char* file1 = "", const char* file2 = "", int fileCount = 0,
                           int traceTime = 40)
{
    return ServerRecord{ip, host, password, money, file1, file2, fileCount, traceTime};
}

// The child widget of `window` with the object name `name`. A test naming a widget the window
// lacks stops here with the name, rather than on a null pointer further on.
template <typename Widget>
Widget* Child(const QWidget* window, const char* name)
{
    auto* found = window->findChild<Widget*>(name);
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()), Widget::staticMetaObject.className(), name);
    return found;
}

// Types `target` into the connection window's target box and connects, as the player does.
inline void ConnectTo(ConnectionWindow* connection, const QString& target)
{
    Child<QLineEdit>(connection, "targetBox")->setText(target);
    connection->connectToTarget();
}

// Connects to `target` and tries `password` on it.
inline void LogIn(ConnectionWindow* connection, const QString& target, const QString& password)
{
    ConnectTo(connection, target);
    Child<QLineEdit>(connection, "passwordBox")->setText(password);
    connection->tryPassword();
}

class Game {
public:
    Game() : state(session.state())
    {
        static QTemporaryDir config;  // settings of every test of this program
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        state.paths.savedDir = std::filesystem::path(m_home.path().toStdString()) / "saved";
        std::filesystem::create_directories(state.paths.savedDir);
        state.worldRandom.seed(7);
        state.agent.codename = "ace";
        state.agent.email = "ace@cda.org";
        state.agent.location = "Oslo";
        state.agent.cash = 2000;
        state.agent.cpuSpeed = 100;
        state.clock = GameClock{1, 12, 0, true};
        state.tools.passCracker = true;
        state.tools.fileRipper = true;
        state.tools.basicLookup = true;
        state.tools.shops = true;
        state.servers[1] = Server("10.1.1.10", "ten.net", "tentenab", 300, "codes.txt", "", 1);
        state.servers[4] = Server("10.1.1.1", "red.fox.com", "abcdefgh", 700, "plans.txt", "memo.txt", 2);
        state.servers[6] = Server("10.3.3.3", "open.door.org", "", 900);
        state.servers[8] = Server("10.4.4.4", "odd.word.net", "ab.defgh", 100);
        RegisterToolWindows(session);
        RegisterEconomyWindows(session);
        control = new ControlCenter(session);
        control->show();
        if (!QTest::qWaitForWindowExposed(control.data()))
            qWarning("the control center was never exposed");
    }

    ~Game()
    {
        for (MessageBox* box : MessageBoxes())
            box->close();
        if (control)
            control->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The message boxes open now, oldest first.
    static std::vector<MessageBox*> MessageBoxes()
    {
        std::vector<MessageBox*> boxes;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* box = qobject_cast<MessageBox*>(widget); box && !box->isClosed() && box->isVisible())
                boxes.push_back(box);
        return boxes;
    }

    // The one message box open now, checked for its heading and text; closes it.
    static bool TakeMessage(const QString& heading, const QString& text)
    {
        const std::vector<MessageBox*> boxes = MessageBoxes();
        if (boxes.size() != 1) {
            qWarning("expected one message box, found %d", static_cast<int>(boxes.size()));
            return false;
        }
        const bool same = boxes[0]->heading() == heading && boxes[0]->text() == text;
        if (!same)
            qWarning("message box: [%s] [%s]", qPrintable(boxes[0]->heading()),
                     qPrintable(boxes[0]->text()));
        boxes[0]->close();
        return same;
    }

    // Opens a tool the way the player does: its menu column, then its entry.
    void ChooseTool(ToolMenu menu, const QString& caption)
    {
        control->menuImageClicked(menu == ToolMenu::Advanced ? MenuImage::AdvancedTools : MenuImage::BasicTools);
        for (std::size_t i = 0; i < control->toolEntries().size(); ++i)
            if (control->toolEntries()[i]->text() == caption) {
                control->toolEntryClicked(static_cast<int>(i) + 1);
                return;
            }
        qWarning("no tool entry %s", qPrintable(caption));
    }

    // What tools changed in the state, drawn on the control center now (the event loop would do it
    // once the tool's handler returned).
    void Shown()
    {
        if (control)
            control->refresh();
    }

    uitest::TestSession session;
    GameState& state;
    QPointer<ControlCenter> control;

private:
    QTemporaryDir m_home;
};

} // namespace tooltest

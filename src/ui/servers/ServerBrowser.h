// SPDX-License-Identifier: GPL-3.0-or-later
// The server browser: one window class for the three information servers. Its mode says which
// list it shows: the Hacker Server's posts, the News Server's posts or the Chat Server's users.
// Opening a post shows it in a new post viewer, opening a user of the chat list a new chat with
// that user. The list is filled 200 ms after the window opens and again after each refresh;
// between fills it keeps the rows it has.
#pragma once
#include <QListWidget>
#include <QTimer>

#include "rules/servers/ServerBrowserRules.h"
#include "ui/common/ToolWindow.h"

class ServerBrowser : public ToolWindow {
    Q_OBJECT

public:
    // `screen` null: the session's screen. ServerMode::None leaves the window empty.
    ServerBrowser(GameSession& session, ServerMode mode, QWidget* screen = nullptr);

    ServerMode mode() const { return m_mode; }
    // The rows as they stood at the last fill, with what each opens.
    const ServerListing& listing() const { return m_listing; }

    // Fills the list from the game's lists as they are now.
    void fill();
    // Opens the chosen row: a post in a new viewer, a chat user in a new chat window.
    void openChosenRow();
    // Empties the list and fills it again 200 ms later.
    void refresh();
    // The information box of this server.
    void showInformation();

    // The fill timer: stops itself, then fills the list.
    void fillTick();
    const QTimer& fillTimer() const { return m_fillTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ServerMode m_mode;
    ServerListing m_listing;

    QListWidget* m_list = nullptr;
    QLabel* m_newsHint = nullptr;
    QLabel* m_speedHint = nullptr;
    PictureButton* m_infoButton = nullptr;
    PictureButton* m_refreshButton = nullptr;
    PictureButton* m_closeWindowButton = nullptr;  // the chrome's close button opens rows here
    QTimer m_fillTimer;                            // 200 ms
};

// Each mode has one browser window: an open one is closed and the mode opens afresh, filled from
// the lists as they are now. Returns the new window; null for ServerMode::None.
ServerBrowser* OpenInfoServer(GameSession& session, ServerMode mode, QWidget* screen = nullptr);

// The server browser: one window class for the three information servers. Its mode says which
// list it shows: the Hacker Server's posts, the News Server's posts or the Chat Server's users.
// Opening a post shows it in a new post viewer, opening a user of the chat list a new chat with
// that user. The list is filled 200 ms after the window opens and again after each refresh;
// between fills it keeps the rows it has.
#pragma once
#include <QListWidget>
#include <QString>
#include <QTimer>

#include "rules/servers/PostRowMap.h"
#include "ui/common/ToolWindow.h"
#include "world/ServerLists.h"

class ServerBrowser : public ToolWindow {
    Q_OBJECT

public:
    // `screen` null: the session's screen. Set ServerMode before the fill timer fires.
    explicit ServerBrowser(GameSession& session, QWidget* screen = nullptr);

    // "Hacker", "News" or "Chat"; anything else leaves the window empty.
    QString ServerMode;

    void ServerIniT();
    void AddMatrix(int i);
    void MoveUpMatrix();
    void ClEArIMaTRiX();
    // Rows among the first twelve whose text, trimmed, is not empty.
    int GetItems() const;
    int Revise(int t) const;
    // Opens the chosen row: a post in a new viewer, a chat user in a new chat window.
    void ShowN();
    // Empties the list and fills it again 200 ms later.
    void Image8_Click();
    // The information box of this server.
    void Image7_Click();

    // The fill timer: stops itself, then ServerIniT. (The tool chrome's close-all timer of the
    // same name is not used by the browser, which CloseGameWindows closes directly.)
    void Timer1_Timer();

    PostRowMap rowMatrix;

    QListWidget* List1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    PictureButton* Image7 = nullptr;  // information
    PictureButton* Image8 = nullptr;  // refresh
    PictureButton* Image9 = nullptr;  // close
    QTimer Timer1;                    // 200 ms

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ::ServerMode Mode() const;

    // The posts as they stood at the last fill, so a row opens the post it shows even after new
    // posts have pushed the lists down.
    PostList m_filledPosts;
};

// The list box of the information servers and the chat: green rows on black, the chosen row white
// on dark green, no frame, no sideways scrolling.
QListWidget* MakeServerList(QWidget* parent, const QRect& place);

// Fills `listBox` from list `kind`, one row per non-blank entry, and for
// posts registers every row's slot with the browser.
void FillServerList(const GameState& state, ServerListKind kind, QListWidget* listBox, ServerBrowser* browser);

// Each mode has one browser window: an open one is closed and the mode opens afresh, filled from
// the lists as they are now. Returns the new window; null for a text that names no mode.
ServerBrowser* OpenInfoServer(GameSession& session, const QString& mode, QWidget* screen = nullptr);

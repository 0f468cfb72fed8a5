// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the full-screen hub outside a game. Six items (new agent, load, options, scores,
// about, exit) open the boxes of the play area; it signs up new agents and loads, previews and
// deletes agent files. Starting the game proper is not its business: after a sign-up or a load it
// calls `onGameStarted`, whose receiver shows the control center and hides the menu.
//
// While a game runs the menu stays hidden, and should it be shown all the same it is inert: its
// items, keys and boxes start nothing and its close ends nothing, so no second agent can replace
// the running game's. It comes back to life when the control center has closed.
#pragma once
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ScreenFrame.h"
#include "rules/menu/MenuNavigation.h"
#include "rules/menu/ScrollingText.h"

class AgentLock;
class GameSession;
struct GamePaths;
struct GameState;
class MenuPictureBox;
class SignUpBox;
class LoadAgentBox;
class OptionsBox;
class TopAgentsBox;
class PictureButton;
class PicturePrefetch;

class MainMenu : public QWidget {
    Q_OBJECT

public:
    enum class GameStart { SignedUp, LoadedAgent };

    // The menu's first pictures (`firstPictures`) come from `prefetched` when it has decoded them
    // ahead, and so do the buttons of its boxes (`boxPictures`) when a box is first opened; without
    // it they are read as they are needed. `prefetched` must outlive the menu.
    explicit MainMenu(GameSession& session, PicturePrefetch* prefetched = nullptr, QWidget* parent = nullptr);
    ~MainMenu() override;

    // Called once a new agent is created or an agent file is loaded; the menu stays usable.
    std::function<void(GameStart)> onGameStarted;
    // Called after the player chose the other display size in the options box (and it was saved).
    std::function<void()> onDisplayChanged;
    // Called after the player chose another language in the options box (and it was saved).
    std::function<void()> onLanguageChanged;

    // Shows `box` and hides the others: exactly one box is visible.
    void showBox(MenuBox box);
    MenuBox visibleBox() const { return m_box; }
    // Opens an item as a click or Enter does: its box, or for Exit the end of the menu.
    void openItem(MenuItem item);

    // Highlights an item, or none.
    void highlight(std::optional<MenuItem> item);
    std::optional<MenuItem> highlighted() const { return m_highlighted; }
    // The item Up, Down and Enter work on.
    MenuItem keyboardSelection() const { return m_selection; }

    // The sign-up box's submit: starts its animation, after which the agent is signed up.
    void submitSignUp();
    // Checks the sign-up box's inputs and, accepted, welcomes and creates the agent.
    void signUp();
    // Loads the load box's selected agent file, asking first about a damaged one. Nothing is written
    // and nothing of the game changes until the player has chosen; an agent another window plays is
    // refused.
    void loadSelectedAgent();

    // Lets go of the large pictures while the control center covers the menu.
    void releasePictures();
    // Hidden behind a running game, lets go of its window and backing store until shown again.
    void releaseWindow();
    // The pictures the menu shows as soon as it opens, to be decoded ahead while the start screen
    // waits for the player: the background, the items (what is shown at once first), the welcome
    // box and the items' lit pictures.
    static std::vector<std::filesystem::path> firstPictures(const GamePaths& paths);
    // Of those, the items as the menu opens: every item's normal picture and the first one's lit.
    static std::vector<std::filesystem::path> shownAtOnce(const GamePaths& paths);
    // The pictures of the boxes' buttons, to be decoded ahead after the first ones.
    static std::vector<std::filesystem::path> boxPictures(const GamePaths& paths);
    // Starts decoding ahead what the menu takes: the stand-ins of its background and welcome box
    // first, then its first pictures, then its boxes' buttons.
    static void prefetchPictures(PicturePrefetch& prefetch, const GamePaths& paths);

    // The lines of the scrolling text panel, top to bottom.
    QStringList scrollingLines() const;

    // The scrolling text moves up a line (600 ms); the square in the top left corner blinks
    // (900 ms); the light in the bottom right corner steps (400 ms).
    void scrollTick();
    void blinkTick();
    void stepTick();
    const QTimer& scrollTimer() const { return m_scrollTimer; }
    const QTimer& blinkTimer() const { return m_blinkTimer; }
    const QTimer& stepTimer() const { return m_stepTimer; }

signals:
    // The menu has closed: the program ends.
    void menuClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The blinking square, the stepping light and the scrolling text run only while the menu is
    // on the screen: hidden or minimised (behind the control center), it stops them.
    void runAnimations(bool run);
    // Whether a control center is open: the menu then starts nothing.
    bool gameRunning() const;

    void loadPictures();
    // The lit picture of `item`, taken (decoded ahead, or read) when it is first shown.
    const QPixmap& itemHighlight(MenuItem item);
    // The boxes behind the items are built when first opened (or first needed): the menu opens
    // without them, and a box the player never opens costs nothing.
    QWidget* boxWidget(MenuBox box);
    SignUpBox& signUpBox();
    LoadAgentBox& loadAgentBox();
    OptionsBox& optionsBox();
    TopAgentsBox& topAgentsBox();
    // Places a box just built and keeps its stacking among the play area's children.
    void placeBox(QWidget* box);
    void placeItems();
    PictureButton* itemButton(MenuItem item) const;
    bool keyPreview(QKeyEvent* event, QWidget* receiver);
    void itemHovered(MenuItem item);
    void playClick();
    void startGameMusic();
    void stepSquares();
    void placeSquares();
    void showScrollingText();
    void showTopAgents();
    // Whether this game may start playing `codename`: it holds its lock already, or `lock` took it.
    // Says so when another window plays it.
    bool mayPlay(const std::string& codename, AgentLock& lock, const QString& heading);

    GameSession& m_session;
    GameState& m_state;
    PicturePrefetch* m_prefetched = nullptr;
    SquareWalk m_squares;
    ScrollingText m_scrollingText;
    std::array<QPixmap, MenuItemCount> m_itemPictures;
    std::array<QPixmap, MenuItemCount> m_itemHighlights;
    std::array<bool, MenuItemCount> m_itemHighlightsTaken{};
    MenuBox m_box = MenuBox::Welcome;
    std::optional<MenuItem> m_highlighted;
    MenuItem m_selection = MenuItem::NewAgent;

    MenuPictureBox* m_playArea = nullptr;
    std::array<PictureButton*, MenuItemCount> m_itemButtons{};
    MenuPictureBox* m_welcomeBox = nullptr;
    SignUpBox* m_signUpBox = nullptr;
    LoadAgentBox* m_loadAgentBox = nullptr;
    OptionsBox* m_optionsBox = nullptr;
    TopAgentsBox* m_topAgentsBox = nullptr;
    MenuPictureBox* m_aboutBox = nullptr;
    QWidget* m_scrollingPanel = nullptr;
    std::array<QLabel*, ScrollingPanelLines> m_scrollingLines{};
    QLabel* m_loadingLabel = nullptr;      // while an agent file is read
    QLabel* m_resolutionHint = nullptr;
    QWidget* m_exitCorner = nullptr;       // ends the program
    QWidget* m_minimiseCorner = nullptr;   // minimises the menu
    QWidget* m_leftSquare = nullptr;
    QWidget* m_rightSquare = nullptr;
    QWidget* m_blinkSquare = nullptr;
    QWidget* m_steppingSquare = nullptr;
    std::unique_ptr<SteppingLight> m_steppingLight;
    QTimer m_scrollTimer;  // 600 ms, while shown
    QTimer m_blinkTimer;   // 900 ms, while shown
    QTimer m_stepTimer;    // 400 ms, while shown
};

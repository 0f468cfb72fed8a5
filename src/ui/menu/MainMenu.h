// The main menu: the full-screen hub outside a game. Six items (new agent, load, options, scores,
// about, exit) open the six boxes of the play area; it signs up new agents and loads, previews and
// deletes agent files. Starting the game proper is not its business: after a sign-up or a load it
// calls `onGameStarted`, whose receiver shows the control center and minimises the menu.
#pragma once
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ScreenFrame.h"
#include "rules/menu/MenuNavigation.h"
#include "rules/menu/ScrollingText.h"

class GameSession;
struct GamePaths;
struct GameState;
class MenuPictureBox;
class SignUpBox;
class LoadAgentBox;
class OptionsBox;
class TopAgentsBox;
class PictureButton;

class MainMenu : public QWidget {
    Q_OBJECT

public:
    enum class GameStart { SignedUp, LoadedAgent };

    explicit MainMenu(GameSession& session, QWidget* parent = nullptr);
    ~MainMenu() override;

    // Called once a new agent is created or an agent file is loaded; the menu stays usable.
    std::function<void(GameStart)> onGameStarted;

    // Items 1..5 show their box, any other number the welcome box; exactly one box is visible.
    void ShowBox(int item);
    int VisibleBox() const { return m_box; }
    // Highlights an item (0: none).
    void SetSel(int item);
    int Highlighted() const { return m_highlighted; }
    int KeyboardSelection() const { return m_selection; }
    void MoveSquare();
    void MoveDUp(const std::string& line);
    void LoadTop8AgentScores();
    void Set_File_Path();
    void Load_Images();
    void ReleasePictures();
    // The pictures the menu shows as soon as it opens, to be decoded ahead while the start screen
    // waits for the player.
    static std::vector<std::filesystem::path> FirstPictures(const GamePaths& paths);
    void LoadTopLeft();

    // Opens an item as a click or Enter does: items 1..5 their box, 6 closes the menu.
    void OpenItem(int item);

    void SubIT();
    void Init_New_Agent();
    void Load_It();

    void tmrFly_Timer();
    void Timer1_Timer();
    void Timer2_Timer();

    // Controls, named as the layout names them; public so tests can drive them.
    MenuPictureBox* Picture1 = nullptr;
    std::array<PictureButton*, 7> Menu{};  // 1..6
    MenuPictureBox* BoxWelcome = nullptr;
    SignUpBox* BoxNewGame = nullptr;
    LoadAgentBox* BoxLoadFile = nullptr;
    OptionsBox* BoxOptions = nullptr;
    TopAgentsBox* BoxScores = nullptr;
    MenuPictureBox* BoxAbout = nullptr;
    QWidget* Picture3 = nullptr;
    std::array<QLabel*, ScrollingPanelLines> d{};
    QLabel* Label6 = nullptr;
    QLabel* lblResolution = nullptr;
    QWidget* Label4 = nullptr;  // ends the program
    QWidget* Label5 = nullptr;  // minimises the menu
    QWidget* s1 = nullptr;
    QWidget* s2 = nullptr;
    QWidget* Shape2 = nullptr;
    QWidget* Shape3 = nullptr;
    QTimer Timer1;  // 900 ms, while shown
    QTimer Timer2;  // 400 ms, while shown
    QTimer tmrFly;  // 600 ms, while shown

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
    void RunAnimations(bool run);

    bool keyPreview(QKeyEvent* event, QWidget* receiver);
    void ItemHovered(int item);
    void ItemReleased();
    void StartGameMusic();
    void PlaceSquares();
    void ShowFlyPanel();

    GameSession& m_session;
    GameState& m_state;
    SquareWalk m_squares;
    ScrollingText m_fly;
    std::array<QPixmap, 7> m_itemPicture;
    std::array<QPixmap, 7> m_itemHighlight;
    int m_box = 0;
    int m_highlighted = 0;
    int m_selection = 1;
    std::unique_ptr<SteppingLight> m_stepLight;
};

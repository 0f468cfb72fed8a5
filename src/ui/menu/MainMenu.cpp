#include "ui/menu/MainMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include "core/GameState.h"
#include "core/Text.h"
#include "persist/AgentFile.h"
#include "persist/SavedAgents.h"
#include "platform/FloatingWindow.h"
#include "platform/GameFont.h"
#include "platform/GameSettings.h"
#include "platform/ModalLoop.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/game/NewAgent.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/common/PictureButton.h"
#include "ui/menu/DamagedSaveBox.h"
#include "ui/menu/LoadAgentBox.h"
#include "ui/menu/MenuPictureBox.h"
#include "ui/menu/OptionsBox.h"
#include "ui/menu/SignUpBox.h"
#include "ui/menu/TopAgentsBox.h"
#include "world/ServerLists.h"
#include "world/ServerTable.h"

namespace {

constexpr int PlayWidthTwips = 15360;
constexpr int PlayHeightTwips = 11520;
constexpr int ItemLeft = 3630;
constexpr std::array<int, 7> ItemTop{0, 4920, 5565, 6195, 6840, 7500, 8160};
constexpr int ItemWidth = 3135;
constexpr int ItemHeight = 645;
constexpr int BoxLeft = 7920;
constexpr int BoxTop = 3240;
constexpr int BoxSize = 6495;
constexpr int FlyLineSpacing = 240;
constexpr int SquareSize = 120;
constexpr int Shape3Home = 14420;
constexpr int Shape3LastLeft = 14580;
constexpr int ExitItem = 6;

QWidget* MakeSquare(const QRect& place, const char* colour, QWidget* parent)
{
    auto* square = new QWidget(parent);
    square->setGeometry(place);
    square->setAttribute(Qt::WA_TransparentForMouseEvents);
    square->setStyleSheet(QString("background: %1;").arg(colour));
    return square;
}

} // namespace

MainMenu::MainMenu(GameSession& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_state(session.state())
{
    setObjectName("MainMenu");
    setWindowTitle("Corvexis - Menu");
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("MainMenu { background: black; }");
    setFocusPolicy(Qt::StrongFocus);

    lblResolution = new QLabel("Corvexis Hacker is best run in 1024 x 768 resolution.", this);
    lblResolution->setGeometry(4, 2, 420, 16);
    lblResolution->setFont(GameFont(8.25));
    lblResolution->setStyleSheet("color: #5f6f66; background: transparent;");
    // A play area scaled to fit the screen needs no advice about the screen's resolution.
    lblResolution->setVisible(devicePixelRatioF() == 1.0);

    Picture1 = new MenuPictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->resize(TwipsToPixels(PlayWidthTwips), TwipsToPixels(PlayHeightTwips));
    Picture1->onMouseMove = [this] { SetSel(0); };

    for (int item = 1; item <= MenuItemCount; ++item) {
        auto* button = new PictureButton(Picture1);
        button->setObjectName(QString("Menu%1").arg(item));
        button->setGeometry(TwipRect(ItemLeft, ItemTop[item], ItemWidth, ItemHeight));
        button->setMouseTracking(true);
        connect(button, &PictureButton::released, this, [this] { ItemReleased(); });
        connect(button, &PictureButton::clicked, this, [this, item] { OpenItem(item); });
        Menu[static_cast<std::size_t>(item)] = button;
    }

    const QRect boxPlace = TwipRect(BoxLeft, BoxTop, BoxSize, BoxSize);
    BoxWelcome = new MenuPictureBox(Picture1);
    BoxWelcome->setObjectName("BoxWelcome");
    BoxNewGame = new SignUpBox(Picture1);
    BoxLoadFile = new LoadAgentBox(m_session, Picture1);
    BoxOptions = new OptionsBox(m_session, Picture1);
    BoxScores = new TopAgentsBox(Picture1);
    BoxAbout = new MenuPictureBox(Picture1);
    BoxAbout->setObjectName("BoxAbout");
    for (QWidget* box : {static_cast<QWidget*>(BoxWelcome), static_cast<QWidget*>(BoxNewGame),
                         static_cast<QWidget*>(BoxLoadFile), static_cast<QWidget*>(BoxOptions),
                         static_cast<QWidget*>(BoxScores), static_cast<QWidget*>(BoxAbout)})
        box->setGeometry(boxPlace);
    BoxNewGame->onAnimationDone = [this] { Init_New_Agent(); };
    BoxLoadFile->onLoad = [this] { Load_It(); };

    // The text panel fills the feed panel drawn on the play area's picture, under its title strip.
    Picture3 = new QWidget(Picture1);
    Picture3->setObjectName("Picture3");
    Picture3->setGeometry(TwipRect(315, 1560, 2970, 8340));
    Picture3->setAttribute(Qt::WA_StyledBackground);
    Picture3->setStyleSheet("#Picture3 { background: black; }");
    QFont flyFont("DejaVu Sans Mono");
    flyFont.setStyleHint(QFont::Monospace);
    flyFont.setPixelSize(11);
    flyFont.setBold(true);
    for (int i = 0; i < FlyPanelLines; ++i) {
        auto* line = new QLabel(Picture3);
        line->setGeometry(TwipRect(120, 90 + i * FlyLineSpacing, 2790, FlyLineSpacing));
        line->setFont(flyFont);
        line->setTextFormat(Qt::PlainText);
        line->setStyleSheet("color: white; background: transparent;");
        d[static_cast<std::size_t>(i)] = line;
    }

    Label6 = new QLabel("Loading Agent File...", Picture1);
    Label6->setObjectName("Label6");
    Label6->setGeometry(TwipRect(BoxLeft, BoxTop + BoxSize + 120, BoxSize, 375));
    Label6->setFont(GameFont(12, true));
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setStyleSheet("color: #33ff66; background: transparent;");
    Label6->hide();

    auto* quit = new HotSpot(Picture1);
    quit->setObjectName("Label4");
    quit->setGeometry(TwipRect(14880, 0, 480, 420));
    quit->setCursor(Qt::PointingHandCursor);
    connect(quit, &HotSpot::clicked, this, &QWidget::close);
    Label4 = quit;
    auto* minimise = new HotSpot(Picture1);
    minimise->setObjectName("Label5");
    minimise->setGeometry(TwipRect(14400, 0, 480, 420));
    minimise->setCursor(Qt::PointingHandCursor);
    connect(minimise, &HotSpot::clicked, this, &QWidget::showMinimized);
    Label5 = minimise;

    s1 = MakeSquare(QRect(), "#33ff66", Picture1);
    s2 = MakeSquare(QRect(), "#33ff66", Picture1);
    PlaceSquares();
    Shape2 = MakeSquare(TwipRect(570, 245, SquareSize, 105), "white", Picture1);
    Shape3 = MakeSquare(TwipRect(Shape3Home, 11145, SquareSize, 105), "white", Picture1);
    m_stepLight = std::make_unique<SteppingLight>(Shape3, Shape3Home, Shape3LastLeft, SquareSize + 20);

    Timer1.setInterval(900);
    Timer2.setInterval(400);
    tmrFly.setInterval(600);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(&tmrFly, &QTimer::timeout, this, [this] { tmrFly_Timer(); });

    // Cover the screen, the play area centred on black.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    else
        resize(Picture1->size());

    LoadTopLeft();
    Load_Images();
    ClearServerLists(m_state);
    ClearServerTable(m_state.servers);
    BoxOptions->ReadSettings();
    Set_File_Path();
    m_fly = ScrollingText(ReadFlyLines(m_state.paths.assetFile("fly.txt")));
    ShowFlyPanel();
    m_selection = 1;
    SetSel(1);
    ShowBox(0);

    // The menu sees every key before its own controls do (floating windows keep theirs); the
    // items tell it when the mouse is over them.
    new ScreenKeyPreview(this, [this](QKeyEvent* event, QWidget* receiver) { return keyPreview(event, receiver); });
    for (int item = 1; item <= MenuItemCount; ++item)
        Menu[static_cast<std::size_t>(item)]->installEventFilter(this);
    // Timer1, Timer2 and tmrFly start when the menu is shown.
}

MainMenu::~MainMenu() = default;

void MainMenu::LoadTopLeft()
{
    // The items' rest positions are their layout places; the pressed offset returns them there.
    for (int item = 1; item <= MenuItemCount; ++item)
        Menu[static_cast<std::size_t>(item)]->move(TwipPointToPixels(ItemLeft, ItemTop[item]));
}

namespace {

// The pictures the menu shows from the moment it opens, named once for loading and prefetching.
constexpr const char* BackgroundPicture = "m-01.imz";
constexpr const char* WelcomePicture = "a-06.imz";

std::string ItemPicture(int item, bool highlighted)
{
    return (highlighted ? "m-s" : "m-") + std::to_string(item) + "0.imz";
}

} // namespace

std::vector<std::filesystem::path> MainMenu::FirstPictures(const GamePaths& paths)
{
    std::vector<std::filesystem::path> files{paths.assetFile(BackgroundPicture), paths.assetFile(WelcomePicture)};
    for (int item = 1; item <= MenuItemCount; ++item) {
        files.push_back(paths.assetFile(ItemPicture(item, false)));
        files.push_back(paths.assetFile(ItemPicture(item, true)));
    }
    return files;
}

void MainMenu::Load_Images()
{
    auto file = [this](const std::string& name) { return m_state.paths.assetFile(name); };
    auto picture = [&file](const std::string& name) { return LoadPicture(file(name)); };
    Picture1->SetPictureFile(file(BackgroundPicture));
    for (int item = 1; item <= MenuItemCount; ++item) {
        const auto index = static_cast<std::size_t>(item);
        m_itemPicture[index] = picture(ItemPicture(item, false));
        m_itemHighlight[index] = picture(ItemPicture(item, true));
    }
    // The boxes read their pictures when first painted: the welcome box at once (its picture was
    // decoded ahead), the others when the player opens them.
    BoxWelcome->SetPictureFile(file(WelcomePicture));
    BoxNewGame->SetPictureFile(file("a-01.imz"));
    BoxLoadFile->SetPictureFile(file("a-02.imz"));
    BoxOptions->SetPictureFile(file("a-03.imz"));
    BoxScores->SetPictureFile(file("a-04.imz"));
    BoxAbout->SetPictureFile(file("a-05.imz"));
    BoxNewGame->imOK->setPicture(picture("m-03.imz"));
    BoxNewGame->imOK->setHoverPicture(picture("m-s03.imz"));
    BoxLoadFile->imLOAD->setPicture(picture("m-04.imz"));
    BoxLoadFile->imLOAD->setHoverPicture(picture("m-s04.imz"));
    BoxLoadFile->imDEL->setPicture(picture("m-07.imz"));
    BoxLoadFile->imDEL->setHoverPicture(picture("m-s07.imz"));
    BoxLoadFile->imCONF->setPicture(picture("m-08.imz"));
    BoxLoadFile->imCONF->setHoverPicture(picture("m-s08.imz"));
    SetSel(m_highlighted);
}

void MainMenu::Set_File_Path()
{
    BoxLoadFile->Set_File_Path();
}

void MainMenu::ShowBox(int item)
{
    m_state.shutDownServers.clear();
    m_box = item >= 1 && item <= 5 ? item : 0;
    const std::array<QWidget*, 6> boxes{BoxWelcome, BoxNewGame, BoxLoadFile, BoxOptions, BoxScores, BoxAbout};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setVisible(static_cast<int>(i) == m_box);
    if (m_box == 1)
        BoxNewGame->txtName->setFocus(Qt::OtherFocusReason);
    else if (m_box == 4)
        LoadTop8AgentScores();
}

void MainMenu::SetSel(int item)
{
    m_highlighted = item >= 1 && item <= MenuItemCount ? item : 0;
    for (int i = 1; i <= MenuItemCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        Menu[index]->setPicture(i == m_highlighted ? m_itemHighlight[index] : m_itemPicture[index]);
    }
}

void MainMenu::MoveSquare()
{
    m_squares.MoveSquare();
    PlaceSquares();
}

void MainMenu::PlaceSquares()
{
    const SquarePositions at = m_squares.Current();
    s1->setGeometry(TwipRect(at.s1.x, at.s1.y, SquareSize, SquareSize));
    s2->setGeometry(TwipRect(at.s2.x, at.s2.y, SquareSize, SquareSize));
}

void MainMenu::MoveDUp(const std::string& line)
{
    m_fly.MoveDUp(line);
    ShowFlyPanel();
}

void MainMenu::ShowFlyPanel()
{
    const auto& panel = m_fly.Panel();
    for (std::size_t i = 0; i < panel.size(); ++i)
        d[i]->setText(QString::fromStdString(panel[i]));
}

void MainMenu::tmrFly_Timer()
{
    if (m_fly.StoredLineCount() == 0)
        return;
    m_fly.Tick();
    ShowFlyPanel();
}

void MainMenu::Timer1_Timer()
{
    Shape2->setVisible(!Shape2->isVisible());
}

void MainMenu::Timer2_Timer()
{
    m_stepLight->step();
}

void MainMenu::LoadTop8AgentScores()
{
    EnsureSavedFolder(m_state.paths.savedDir);
    BoxScores->ShowRows(::LoadTopAgents(m_state.paths.savedDir));
}

void MainMenu::OpenItem(int item)
{
    BoxLoadFile->RefreshFileList();
    if (item == ExitItem)
        close();
    else
        ShowBox(item);
}

void MainMenu::ItemHovered(int item)
{
    if (item == m_highlighted)
        return;
    SetSel(item);
    MoveSquare();
}

void MainMenu::ItemReleased()
{
    if (m_session.settings().isOn(SettingKey::PlaySound))
        m_session.sound().playWave(m_state.paths.assetFile("mid/si-5.wav"));
}

void MainMenu::SubIT()
{
    BoxNewGame->SubIT();
}

void MainMenu::Init_New_Agent()
{
    if (m_box != 1)
        return;
    const QString typedName = BoxNewGame->txtName->text();
    const std::string codename = typedName.toStdString();
    const std::string location = BoxNewGame->txtLocation->text().toStdString();
    const std::string email = BoxNewGame->txtEmail->text().toStdString();
    // Signing up over an existing agent would overwrite it without a word.
    auto rejection = CheckSignUp(codename, location, email);
    if (!rejection)
        rejection = CheckCodenameFree(m_state.paths.savedDir, codename);
    if (rejection) {
        ShowMessage(m_session, QString::fromStdString(rejection->heading), QString::fromStdString(rejection->text), MessageMode::Modeless);
        return;
    }

    // The welcome boxes are modal: the menu may be closed (the program ending) while they show.
    QPointer<MainMenu> self(this);
    ShowMessage(m_session, "Welcome to Corvexis",
               "Congratulations " + typedName
                   + "\r\n\r\nYou have been accepted as a new agent to work for the Corvexis Digital "
                     "Agency. [CDA]", MessageMode::Modal);
    if (!self)
        return;
    ShowMessage(m_session, "Welcome to Corvexis",
               typedName + ", you will now to taken to your control center.\r\n\r\n"
                           "We hope you enjoy your time while working with us.", MessageMode::Modal);
    if (!self)
        return;

    CreateAgentState(m_state, Trim(codename), Trim(location), Trim(email));
    ShowBox(0);
    ReleasePictures();
    if (onGameStarted)
        onGameStarted(GameStart::SignedUp);
    if (self)
        StartGameMusic();
}

void MainMenu::Load_It()
{
    const std::string file = BoxLoadFile->SelectedFile();
    if (file.empty()) {
        ShowMessage(m_session, "No File Selected", "Please select a file to load.", MessageMode::Modeless);
        return;
    }
    const std::filesystem::path path = m_state.paths.savedDir / file;
    QPointer<MainMenu> self(this);
    // A damaged pair is shown before the game starts; a restored previous save is loaded again
    // like any other, so it is checked too.
    for (;;) {
        Label6->show();
        Label6->repaint();
        const AgentLoad loaded = LoadAgentFile(m_state, path);
        Label6->hide();
        if (!loaded) {
            ShowMessage(m_session, "Unable to Load", QString::fromStdString(loaded.error), MessageMode::Modeless);
            return;
        }
        if (loaded.report.clean())
            break;
        const DamagedSaveChoice choice =
            AskAboutDamagedSave(m_session, QString::fromStdString(loaded.report.summary()), HasPreviousSave(path));
        if (!self || choice == DamagedSaveChoice::Cancel)
            return;
        if (choice == DamagedSaveChoice::LoadAnyway)
            break;
        if (const FileResult restored = RestorePreviousSave(path); !restored) {
            ShowMessage(m_session, "Unable to Restore", QString::fromStdString(restored.error), MessageMode::Modeless);
            return;
        }
    }
    ShowBox(0);
    ReleasePictures();
    if (onGameStarted)
        onGameStarted(GameStart::LoadedAgent);
    if (self)
        StartGameMusic();
}

void MainMenu::StartGameMusic()
{
    if (!m_session.settings().isOn(SettingKey::PlayMusic))
        return;
    m_session.sound().stopMusic();
    m_session.sound().startMusic(m_state.paths.assetFile("mid/si-3.mid"));
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        for (int item = 1; item <= MenuItemCount; ++item)
            if (watched == Menu[static_cast<std::size_t>(item)])
                ItemHovered(item);
    }
    return false;
}

bool MainMenu::keyPreview(QKeyEvent* event, QWidget* receiver)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Down:
        m_selection = NextSelection(m_selection, MenuItemCount);
        SetSel(m_selection);
        MoveSquare();
        return true;
    case Qt::Key_Up:
        m_selection = PreviousSelection(m_selection, MenuItemCount);
        SetSel(m_selection);
        MoveSquare();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (BoxNewGame->IsField(receiver))
            BoxNewGame->EnterPressed(receiver);
        else
            OpenItem(m_selection);
        return true;
    default:
        return false;
    }
}

void MainMenu::resizeEvent(QResizeEvent* event)
{
    CentrePlayArea(Picture1);
    QWidget::resizeEvent(event);
}

void MainMenu::showEvent(QShowEvent* event)
{
    m_session.setScreen(this);
    QWidget::showEvent(event);
    RunAnimations(!isMinimized());
}

void MainMenu::hideEvent(QHideEvent* event)
{
    RunAnimations(false);
    QWidget::hideEvent(event);
}

void MainMenu::RunAnimations(bool run)
{
    for (QTimer* timer : {&Timer1, &Timer2, &tmrFly}) {
        if (!run)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    }
}

void MainMenu::ReleasePictures()
{
    // The control center covers the menu for the whole game: its large pictures go, and come back
    // when it is painted again. Let go before the control center reads its own, so the two sets
    // are never in memory together.
    for (MenuPictureBox* box : {Picture1, BoxWelcome, static_cast<MenuPictureBox*>(BoxNewGame),
                                static_cast<MenuPictureBox*>(BoxLoadFile), static_cast<MenuPictureBox*>(BoxOptions),
                                static_cast<MenuPictureBox*>(BoxScores), BoxAbout})
        box->ReleasePicture();
}

void MainMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        RunAnimations(isVisible() && !isMinimized());
        if (isMinimized())
            ReleasePictures();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_session.setScreen(this);
        if (m_session.settings().isOn(SettingKey::PlayMusic))
            m_session.sound().playMenuMusic(m_state.paths);
    }
    QWidget::changeEvent(event);
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    m_session.sound().stopMusic();
    BoxOptions->WriteSettings();
    m_session.sound().stopMusic();
    RunAnimations(false);
    event->accept();
    emit menuClosed();
}

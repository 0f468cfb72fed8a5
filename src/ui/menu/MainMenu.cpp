// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/MainMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <memory>

#include "core/GameState.h"
#include "core/Text.h"
#include "core/WorldSeed.h"
#include "persist/AgentFile.h"
#include "persist/AgentLock.h"
#include "persist/SavedAgents.h"
#include "platform/FloatingWindow.h"
#include "platform/GameFont.h"
#include "platform/GameLog.h"
#include "platform/GameSettings.h"
#include "platform/LocaleLanguage.h"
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
#include "ui/menu/MenuTexts.h"
#include "ui/menu/OptionsBox.h"
#include "ui/menu/SignUpBox.h"
#include "ui/menu/TopAgentsBox.h"
#include "world/ServerLists.h"
#include "world/ServerTable.h"

namespace {

constexpr int PlayWidthTwips = 15360;
constexpr int PlayHeightTwips = 11520;
constexpr int ItemLeft = 3630;
constexpr int ItemWidth = 3135;
constexpr int ItemHeight = 645;
constexpr int BoxLeft = 7920;
constexpr int BoxTop = 3240;
constexpr int BoxSize = 6495;
constexpr int ScrollingLineSpacing = 240;
constexpr int SquareSize = 120;
constexpr int SteppingHome = 14420;
constexpr int SteppingLast = 14580;

constexpr std::array<MenuItem, MenuItemCount> Items{MenuItem::NewAgent, MenuItem::LoadAgent, MenuItem::Options,
                                                    MenuItem::TopAgents, MenuItem::About,    MenuItem::Exit};

std::size_t Index(MenuItem item)
{
    return static_cast<std::size_t>(item) - 1;
}

int ItemTop(MenuItem item)
{
    constexpr std::array<int, MenuItemCount> Tops{4920, 5565, 6195, 6840, 7500, 8160};
    return Tops[Index(item)];
}

// What the item's picture says, number and all, for a screen reader.
const char* ItemCaption(MenuItem item)
{
    switch (item) {
    case MenuItem::NewAgent: return "01 New Agent";
    case MenuItem::LoadAgent: return "02 Load Agent";
    case MenuItem::Options: return "03 Options";
    case MenuItem::TopAgents: return "04 Top Agents";
    case MenuItem::About: return "05 About";
    case MenuItem::Exit: break;
    }
    return "06 Exit";
}

const char* ItemName(MenuItem item)
{
    switch (item) {
    case MenuItem::NewAgent: return "newAgentItem";
    case MenuItem::LoadAgent: return "loadAgentItem";
    case MenuItem::Options: return "optionsItem";
    case MenuItem::TopAgents: return "topAgentsItem";
    case MenuItem::About: return "aboutItem";
    case MenuItem::Exit: break;
    }
    return "exitItem";
}

QWidget* MakeSquare(const QRect& place, const char* name, const char* colour, QWidget* parent)
{
    auto* square = new QWidget(parent);
    square->setObjectName(name);
    square->setGeometry(place);
    square->setAttribute(Qt::WA_TransparentForMouseEvents);
    square->setStyleSheet(QString("background: %1;").arg(colour));
    return square;
}

// The pictures the menu shows from the moment it opens, named once for loading and prefetching.
constexpr const char* BackgroundPicture = "m-01.imz";
constexpr const char* WelcomePicture = "a-06.imz";
constexpr const char* AboutPicture = "a-05.imz";

// The item lit when the menu opens.
constexpr MenuItem FirstLitItem = MenuItem::NewAgent;

std::string ItemPicture(MenuItem item, bool highlighted)
{
    return (highlighted ? "m-s" : "m-") + std::to_string(static_cast<int>(item)) + "0.imz";
}

} // namespace

MainMenu::MainMenu(GameSession& session, PicturePrefetch* prefetched, QWidget* parent)
    : QWidget(parent), m_session(session), m_state(session.state()), m_prefetched(prefetched)
{
    setObjectName("MainMenu");
    setWindowTitle("Corvexis - Menu");
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("MainMenu { background: black; }");
    setFocusPolicy(Qt::StrongFocus);

    m_resolutionHint = new QLabel(tr("Corvexis Hacker is best run in 1024 x 768 resolution."), this);
    m_resolutionHint->setObjectName("resolutionHint");
    m_resolutionHint->setGeometry(4, 2, 420, 16);
    m_resolutionHint->setFont(GameFont(8.25));
    m_resolutionHint->setStyleSheet("color: #5f6f66; background: transparent;");
    // A play area scaled to fit the screen needs no advice about the screen's resolution.
    m_resolutionHint->setVisible(devicePixelRatioF() == 1.0);

    m_playArea = new MenuPictureBox(this);
    m_playArea->setObjectName("playArea");
    m_playArea->resize(TwipsToPixels(PlayWidthTwips), TwipsToPixels(PlayHeightTwips));
    m_playArea->onMouseMove = [this] { highlight(std::nullopt); };

    for (const MenuItem item : Items) {
        auto* button = new PictureButton(m_playArea);
        button->setObjectName(ItemName(item));
        button->setAccessibleName(ItemCaption(item));
        button->setGeometry(TwipRect(ItemLeft, ItemTop(item), ItemWidth, ItemHeight));
        button->setMouseTracking(true);
        connect(button, &PictureButton::released, this, [this] { playClick(); });
        connect(button, &PictureButton::clicked, this, [this, item] { openItem(item); });
        m_itemButtons[Index(item)] = button;
    }

    m_welcomeBox = new MenuPictureBox(m_playArea);
    m_welcomeBox->setObjectName("welcomeBox");
    m_welcomeBox->setGeometry(TwipRect(BoxLeft, BoxTop, BoxSize, BoxSize));

    // The text panel fills the feed panel drawn on the play area's picture, under its title strip.
    m_scrollingPanel = new QWidget(m_playArea);
    m_scrollingPanel->setObjectName("scrollingPanel");
    m_scrollingPanel->setGeometry(TwipRect(315, 1560, 2970, 8340));
    m_scrollingPanel->setAttribute(Qt::WA_StyledBackground);
    m_scrollingPanel->setStyleSheet("#scrollingPanel { background: black; }");
    QFont scrollingFont("DejaVu Sans Mono");
    scrollingFont.setStyleHint(QFont::Monospace);
    scrollingFont.setPixelSize(11);
    scrollingFont.setBold(true);
    for (int i = 0; i < ScrollingPanelLines; ++i) {
        auto* line = new QLabel(m_scrollingPanel);
        line->setGeometry(TwipRect(120, 90 + i * ScrollingLineSpacing, 2790, ScrollingLineSpacing));
        line->setFont(scrollingFont);
        line->setTextFormat(Qt::PlainText);
        line->setStyleSheet("color: white; background: transparent;");
        m_scrollingLines[static_cast<std::size_t>(i)] = line;
    }

    m_loadingLabel = new QLabel(tr("Loading Agent File..."), m_playArea);
    m_loadingLabel->setObjectName("loadingLabel");
    m_loadingLabel->setGeometry(TwipRect(BoxLeft, BoxTop + BoxSize + 120, BoxSize, 375));
    m_loadingLabel->setFont(GameFont(12, true));
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    m_loadingLabel->setStyleSheet("color: #33ff66; background: transparent;");
    m_loadingLabel->hide();

    auto* exitCorner = new HotSpot(tr("Exit"), m_playArea);
    exitCorner->setObjectName("exitCorner");
    exitCorner->setGeometry(TwipRect(14880, 0, 480, 420));
    exitCorner->setCursor(Qt::PointingHandCursor);
    connect(exitCorner, &HotSpot::clicked, this, &QWidget::close);
    m_exitCorner = exitCorner;
    auto* minimiseCorner = new HotSpot(tr("Minimise"), m_playArea);
    minimiseCorner->setObjectName("minimiseCorner");
    minimiseCorner->setGeometry(TwipRect(14400, 0, 480, 420));
    minimiseCorner->setCursor(Qt::PointingHandCursor);
    connect(minimiseCorner, &HotSpot::clicked, this, &QWidget::showMinimized);
    m_minimiseCorner = minimiseCorner;

    m_leftSquare = MakeSquare(QRect(), "leftSquare", "#33ff66", m_playArea);
    m_rightSquare = MakeSquare(QRect(), "rightSquare", "#33ff66", m_playArea);
    placeSquares();
    m_blinkSquare = MakeSquare(TwipRect(570, 245, SquareSize, 105), "blinkSquare", "white", m_playArea);
    m_steppingSquare = MakeSquare(TwipRect(SteppingHome, 11145, SquareSize, 105), "steppingSquare", "white", m_playArea);
    m_steppingLight = std::make_unique<SteppingLight>(m_steppingSquare, SteppingHome, SteppingLast, SquareSize + 20);

    m_blinkTimer.setInterval(900);
    m_stepTimer.setInterval(400);
    m_scrollTimer.setInterval(600);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] { blinkTick(); });
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { stepTick(); });
    connect(&m_scrollTimer, &QTimer::timeout, this, [this] { scrollTick(); });

    // Cover the screen, the play area centred on black.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    else
        resize(m_playArea->size());

    placeItems();
    loadPictures();
    ClearServerLists(m_state);
    ClearServerTable(m_state.servers);
    EnsureSavedFolder(m_state.paths.savedDir);
    m_scrollingText = ScrollingText(ReadScrollingLines(m_state.paths.assetFileIn(WindowLanguage(), "fly.txt")));
    showScrollingText();
    m_selection = FirstLitItem;
    highlight(FirstLitItem);
    showBox(MenuBox::Welcome);

    // The menu sees every key before its own controls do (floating windows keep theirs); the
    // items tell it when the mouse is over them.
    new ScreenKeyPreview(this, [this](QKeyEvent* event, QWidget* receiver) { return keyPreview(event, receiver); });
    for (PictureButton* button : m_itemButtons)
        button->installEventFilter(this);
    // The timers start when the menu is shown.
}

MainMenu::~MainMenu() = default;

PictureButton* MainMenu::itemButton(MenuItem item) const
{
    return m_itemButtons[Index(item)];
}

void MainMenu::placeItems()
{
    // The items' rest positions are their layout places; the pressed offset returns them there.
    for (const MenuItem item : Items)
        itemButton(item)->move(TwipPointToPixels(ItemLeft, ItemTop(item)));
}

std::vector<std::filesystem::path> MainMenu::shownAtOnce(const GamePaths& paths)
{
    std::vector<std::filesystem::path> files;
    for (const MenuItem item : Items)
        files.push_back(paths.assetFile(ItemPicture(item, false)));
    files.push_back(paths.assetFile(ItemPicture(FirstLitItem, true)));
    return files;
}

std::vector<std::filesystem::path> MainMenu::firstPictures(const GamePaths& paths)
{
    std::vector<std::filesystem::path> files{paths.assetFile(BackgroundPicture)};
    for (std::filesystem::path& file : shownAtOnce(paths))
        files.push_back(std::move(file));
    files.push_back(paths.assetFile(WelcomePicture));
    for (const MenuItem item : Items)
        if (item != FirstLitItem)
            files.push_back(paths.assetFile(ItemPicture(item, true)));
    return files;
}

std::vector<std::filesystem::path> MainMenu::boxPictures(const GamePaths& paths)
{
    std::vector<std::filesystem::path> files = SignUpBox::buttonPictures(paths);
    for (std::filesystem::path& file : LoadAgentBox::buttonPictures(paths))
        files.push_back(std::move(file));
    return files;
}

void MainMenu::prefetchPictures(PicturePrefetch& prefetch, const GamePaths& paths)
{
    // A menu opened at once waits for what it shows at once: the stand-ins of the background and
    // the welcome box come first, then the items (which such a menu decodes itself where the
    // thread has not reached them, beside the thread), then the sharp pictures and the other
    // items' lit pictures.
    prefetch.startStandIn(paths.assetFile(BackgroundPicture));
    prefetch.startStandIn(paths.assetFile(WelcomePicture));
    prefetch.start(shownAtOnce(paths));
    prefetch.start(firstPictures(paths));
    prefetch.start(boxPictures(paths));
}

void MainMenu::loadPictures()
{
    const GamePaths& paths = m_state.paths;
    // The play area and the welcome box take their pictures decoded ahead; without them they read
    // theirs when first painted, as the other boxes do when the player opens them.
    const auto ahead = [this](MenuPictureBox* box, const std::filesystem::path& file) {
        if (!m_prefetched) {
            box->setPictureFile(file);
            return;
        }
        // Opened before the picture is decoded (Enter pressed at once), the menu does not wait for
        // it: its stand-in shows until it is ready.
        const QPixmap standIn = m_prefetched->decoded(file) ? QPixmap() : m_prefetched->takeStandIn(file);
        if (standIn.isNull()) {
            box->setPictureFile(file, m_prefetched->take(file));
            return;
        }
        box->setPictureFile(file, standIn);
        m_prefetched->whenDecoded(file, box, [this, box, file] {
            QPixmap decoded = m_prefetched->take(file);
            if (isVisible() && !gameRunning())
                box->setPictureFile(file, std::move(decoded));
        });
    };
    // The items first: opened at once, the menu decodes those the thread has not reached while the
    // thread decodes the stand-ins. The lit pictures are taken as they are first shown.
    for (const MenuItem item : Items) {
        m_itemPictures[Index(item)] = TakePicture(m_prefetched, paths.assetFile(ItemPicture(item, false)));
        m_itemHighlights[Index(item)] = QPixmap();
        m_itemHighlightsTaken[Index(item)] = false;
    }
    ahead(m_playArea, paths.assetFile(BackgroundPicture));
    ahead(m_welcomeBox, paths.assetFile(WelcomePicture));
    highlight(m_highlighted);
}

const QPixmap& MainMenu::itemHighlight(MenuItem item)
{
    if (!m_itemHighlightsTaken[Index(item)]) {
        m_itemHighlights[Index(item)] = TakePicture(m_prefetched, m_state.paths.assetFile(ItemPicture(item, true)));
        m_itemHighlightsTaken[Index(item)] = true;
    }
    return m_itemHighlights[Index(item)];
}

void MainMenu::placeBox(QWidget* box)
{
    box->setGeometry(TwipRect(BoxLeft, BoxTop, BoxSize, BoxSize));
    // Among the boxes, under the text panel, the labels, the corners and the squares made after
    // them, as if it had been made with the menu.
    box->stackUnder(m_scrollingPanel);
}

SignUpBox& MainMenu::signUpBox()
{
    if (!m_signUpBox) {
        m_signUpBox = new SignUpBox(m_playArea);
        placeBox(m_signUpBox);
        m_signUpBox->loadPictures(m_state.paths, m_prefetched);
        m_signUpBox->onAnimationDone = [this] { signUp(); };
    }
    return *m_signUpBox;
}

LoadAgentBox& MainMenu::loadAgentBox()
{
    if (!m_loadAgentBox) {
        m_loadAgentBox = new LoadAgentBox(m_session, m_playArea);
        placeBox(m_loadAgentBox);
        m_loadAgentBox->loadPictures(m_state.paths, m_prefetched);
        m_loadAgentBox->onLoad = [this] { loadSelectedAgent(); };
        m_loadAgentBox->openSavedFolder();
    }
    return *m_loadAgentBox;
}

OptionsBox& MainMenu::optionsBox()
{
    if (!m_optionsBox) {
        m_optionsBox = new OptionsBox(m_session, m_playArea);
        placeBox(m_optionsBox);
        m_optionsBox->loadPictures(m_state.paths);
        m_optionsBox->onDisplayChanged = [this] {
            if (onDisplayChanged)
                onDisplayChanged();
        };
        m_optionsBox->onLanguageChanged = [this] {
            if (onLanguageChanged)
                onLanguageChanged();
        };
        m_optionsBox->readSettings();
    }
    return *m_optionsBox;
}

TopAgentsBox& MainMenu::topAgentsBox()
{
    if (!m_topAgentsBox) {
        m_topAgentsBox = new TopAgentsBox(m_playArea);
        placeBox(m_topAgentsBox);
        m_topAgentsBox->loadPictures(m_state.paths);
    }
    return *m_topAgentsBox;
}

QWidget* MainMenu::boxWidget(MenuBox box)
{
    switch (box) {
    case MenuBox::Welcome: return m_welcomeBox;
    case MenuBox::NewAgent: return &signUpBox();
    case MenuBox::LoadAgent: return &loadAgentBox();
    case MenuBox::Options: return &optionsBox();
    case MenuBox::TopAgents: return &topAgentsBox();
    case MenuBox::About: break;
    }
    if (!m_aboutBox) {
        m_aboutBox = new MenuPictureBox(m_playArea);
        m_aboutBox->setObjectName("aboutBox");
        placeBox(m_aboutBox);
        m_aboutBox->setPictureFile(m_state.paths.assetFile(AboutPicture));
    }
    return m_aboutBox;
}

void MainMenu::showBox(MenuBox box)
{
    m_state.shutDownServers.clear();
    m_box = box;
    QWidget* const opened = boxWidget(box);
    for (QWidget* each : {static_cast<QWidget*>(m_welcomeBox), static_cast<QWidget*>(m_signUpBox),
                          static_cast<QWidget*>(m_loadAgentBox), static_cast<QWidget*>(m_optionsBox),
                          static_cast<QWidget*>(m_topAgentsBox), static_cast<QWidget*>(m_aboutBox)})
        if (each)
            each->setVisible(each == opened);
    if (box == MenuBox::NewAgent)
        m_signUpBox->focusCodename();
    else if (box == MenuBox::TopAgents)
        showTopAgents();
}

void MainMenu::highlight(std::optional<MenuItem> item)
{
    m_highlighted = item;
    for (const MenuItem each : Items)
        itemButton(each)->setPicture(each == item ? itemHighlight(each) : m_itemPictures[Index(each)]);
}

void MainMenu::stepSquares()
{
    m_squares.advance();
    placeSquares();
}

void MainMenu::placeSquares()
{
    const SquarePositions at = m_squares.current();
    m_leftSquare->setGeometry(TwipRect(at.left.x, at.left.y, SquareSize, SquareSize));
    m_rightSquare->setGeometry(TwipRect(at.right.x, at.right.y, SquareSize, SquareSize));
}

void MainMenu::showScrollingText()
{
    const auto& panel = m_scrollingText.panel();
    for (std::size_t i = 0; i < panel.size(); ++i)
        m_scrollingLines[i]->setText(QString::fromStdString(panel[i]));
}

QStringList MainMenu::scrollingLines() const
{
    QStringList lines;
    for (const QLabel* line : m_scrollingLines)
        lines << line->text();
    return lines;
}

void MainMenu::scrollTick()
{
    if (m_scrollingText.storedLineCount() == 0)
        return;
    m_scrollingText.tick();
    showScrollingText();
}

void MainMenu::blinkTick()
{
    m_blinkSquare->setVisible(!m_blinkSquare->isVisible());
}

void MainMenu::stepTick()
{
    m_steppingLight->step();
}

void MainMenu::showTopAgents()
{
    EnsureSavedFolder(m_state.paths.savedDir);
    topAgentsBox().showRows(LoadTopAgents(m_state.paths.savedDir), LoadTopContracts(m_state.paths.savedDir));
}

bool MainMenu::gameRunning() const
{
    return m_session.controlCenter() != nullptr;
}

void MainMenu::openItem(MenuItem item)
{
    if (gameRunning())
        return;
    if (m_loadAgentBox)
        m_loadAgentBox->refreshFileList();
    if (const std::optional<MenuBox> box = BoxOfItem(item))
        showBox(*box);
    else
        close();
}

void MainMenu::itemHovered(MenuItem item)
{
    if (m_highlighted == item)
        return;
    highlight(item);
    stepSquares();
}

void MainMenu::playClick()
{
    if (m_session.settings().isOn(SettingKey::PlaySound))
        m_session.sound().playWave(m_state.paths.assetFile("mid/si-5.wav"));
}

void MainMenu::submitSignUp()
{
    signUpBox().submit();
}

bool MainMenu::mayPlay(const std::string& codename, AgentLock& lock, const QString& heading)
{
    if (m_session.holdsAgentLock(codename))
        return true;
    if (!lock.held() || lock.key() != AgentLockKey(codename))
        lock = AgentLock::Take(m_state.paths.savedDir, codename);
    if (lock.status() != AgentLock::Status::PlayedElsewhere)
        return true;
    ShowMessage(m_session, heading, PlayedElsewhereText(codename), MessageMode::Modeless);
    return false;
}

void MainMenu::signUp()
{
    if (m_box != MenuBox::NewAgent || gameRunning())
        return;
    const QString typedName = m_signUpBox->codename();
    const std::string codename = typedName.toStdString();
    const std::string location = m_signUpBox->location().toStdString();
    const std::string email = m_signUpBox->email().toStdString();
    const std::string seedText = m_signUpBox->seedText().toStdString();
    std::optional<SignUpRejection> rejection = CheckSignUp(codename, location, email);
    if (!rejection)
        rejection = CheckSeedText(seedText);
    if (rejection) {
        ShowMessage(m_session, SignUpResponseHeading(), SignUpRejectionText(*rejection), MessageMode::Modeless);
        return;
    }
    // The agent is locked before anything is written, and checked for under its lock: two windows
    // signing up one codename at once cannot both create it.
    AgentLock lock;
    if (!mayPlay(Trim(codename), lock, SignUpResponseHeading()))
        return;
    // Signing up over an existing agent would overwrite it without a word.
    if (const auto taken = CheckCodenameFree(m_state.paths.savedDir, codename)) {
        ShowMessage(m_session, SignUpResponseHeading(), SignUpRejectionText(*taken), MessageMode::Modeless);
        return;
    }

    // The welcome boxes are modal: the menu may be closed (the program ending) while they show.
    QPointer<MainMenu> self(this);
    ShowMessage(m_session, tr("Welcome to Corvexis"),
                tr("Congratulations %1\r\n\r\nYou have been accepted as a new agent to work for the Corvexis "
                   "Digital Agency. [CDA]").arg(typedName), MessageMode::Modal);
    if (!self)
        return;
    ShowMessage(m_session, tr("Welcome to Corvexis"),
                tr("%1, you will now to taken to your control center.\r\n\r\n"
                   "We hope you enjoy your time while working with us.").arg(typedName), MessageMode::Modal);
    if (!self)
        return;

    // A daily contract's world is the day's; its date is taken now, as the agent is made.
    WorldChoice world;
    if (m_signUpBox->dailyContract()) {
        world.contractDate = TodaysContractDate();
        world.seed = ContractSeed(world.contractDate);
    } else {
        world.seed = ChosenSeed(seedText);
    }
    m_state.language = m_session.language();
    CreateAgentState(m_state, Trim(codename), Trim(location), Trim(email), world);
    m_session.holdAgentLock(std::move(lock));
    showBox(MenuBox::Welcome);
    releasePictures();
    if (onGameStarted)
        onGameStarted(GameStart::SignedUp);
    if (self)
        startGameMusic();
}

void MainMenu::loadSelectedAgent()
{
    if (gameRunning())
        return;
    const std::string file = loadAgentBox().selectedFile();
    if (file.empty()) {
        ShowMessage(m_session, tr("No File Selected"), tr("Please select a file to load."), MessageMode::Modeless);
        return;
    }
    const std::filesystem::path path = m_state.paths.savedDir / file;
    QPointer<MainMenu> self(this);
    // First a look that writes nothing: which agent the file plays, and what a load would skip. The
    // agent is then locked (and so is the file's own pair, when it is a copy under another name,
    // since the load mends that pair), and the player asked about a damaged one. A previous save
    // put back is looked at again, but not asked about again: it was offered because it loads
    // clean.
    AgentLock agentLock;
    AgentLock fileLock;
    bool restored = false;
    for (;;) {
        m_loadingLabel->show();
        m_loadingLabel->repaint();
        auto look = std::make_unique<GameState>();
        look->paths = m_state.paths;
        look->language = m_session.language();
        const AgentLoad seen = LoadAgentFile(*look, path, LoadMode::ReadOnly);
        m_loadingLabel->hide();
        if (!seen) {
            ShowMessage(m_session, tr("Unable to Load"), FileResultText(seen), MessageMode::Modeless);
            return;
        }
        const std::string fileCodename = path.stem().string();
        if (!mayPlay(look->agent.codename, agentLock, tr("Unable to Load")))
            return;
        if (AgentLockKey(fileCodename) != AgentLockKey(look->agent.codename)
            && !mayPlay(fileCodename, fileLock, tr("Unable to Load")))
            return;
        if (seen.report.clean() || restored)
            break;
        const DamagedSaveChoice choice =
            AskAboutDamagedSave(m_session, DamagedSaveSummaryText(seen.report), HasPreviousSave(path));
        if (!self || choice == DamagedSaveChoice::Cancel)
            return;
        if (choice == DamagedSaveChoice::LoadAnyway)
            break;
        if (const FileResult put = RestorePreviousSave(path); !put) {
            ShowMessage(m_session, tr("Unable to Restore"), FileResultText(put), MessageMode::Modeless);
            return;
        }
        restored = true;
    }
    m_loadingLabel->show();
    m_loadingLabel->repaint();
    m_state.language = m_session.language();
    const AgentLoad loaded = LoadAgentFile(m_state, path);
    LogLine("load: " + path.string()
            + (!loaded ? " not loaded: " + loaded.error
                       : loaded.report.clean() ? " loaded" : " loaded, damaged: " + loaded.report.summary()));
    m_loadingLabel->hide();
    if (!loaded) {
        ShowMessage(m_session, tr("Unable to Load"), FileResultText(loaded), MessageMode::Modeless);
        return;
    }
    m_session.holdAgentLock(std::move(agentLock));
    showBox(MenuBox::Welcome);
    releasePictures();
    if (onGameStarted)
        onGameStarted(GameStart::LoadedAgent);
    if (self)
        startGameMusic();
}

void MainMenu::startGameMusic()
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
        for (const MenuItem item : Items)
            if (watched == itemButton(item))
                itemHovered(item);
    }
    return false;
}

bool MainMenu::keyPreview(QKeyEvent* event, QWidget* receiver)
{
    // Behind a running game the menu's keys do nothing (its Esc would end the program).
    if (gameRunning())
        return true;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Down:
        m_selection = NextItem(m_selection);
        highlight(m_selection);
        stepSquares();
        return true;
    case Qt::Key_Up:
        m_selection = PreviousItem(m_selection);
        highlight(m_selection);
        stepSquares();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_signUpBox && m_signUpBox->isField(receiver))
            m_signUpBox->enterPressed(receiver);
        else
            openItem(m_selection);
        return true;
    default:
        return false;
    }
}

void MainMenu::resizeEvent(QResizeEvent* event)
{
    CentrePlayArea(m_playArea);
    QWidget::resizeEvent(event);
}

void MainMenu::showEvent(QShowEvent* event)
{
    if (!gameRunning())
        m_session.setScreen(this);
    // Moved partly off the display or made smaller, the menu covers the display again.
    BringScreenBack(this);
    QWidget::showEvent(event);
    runAnimations(!isMinimized());
}

void MainMenu::hideEvent(QHideEvent* event)
{
    runAnimations(false);
    QWidget::hideEvent(event);
    // Hidden behind a running game, the menu lets go of its window and with it its backing store
    // (a screen-sized image shared with the display server) for the whole game; showing it makes
    // new ones. On the next turn, not inside the window system's own hiding.
    if (gameRunning())
        QTimer::singleShot(0, this, [this] { releaseWindow(); });
}

void MainMenu::releaseWindow()
{
    if (!isVisible() && testAttribute(Qt::WA_WState_Created) && gameRunning())
        destroy(/*destroyWindow*/ true, /*destroySubWindows*/ false);
}

void MainMenu::runAnimations(bool run)
{
    for (QTimer* timer : {&m_blinkTimer, &m_stepTimer, &m_scrollTimer}) {
        if (!run)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    }
}

void MainMenu::releasePictures()
{
    // The control center covers the menu for the whole game: its large pictures go, and come back
    // when it is painted again. Let go before the control center reads its own, so the two sets
    // are never in memory together.
    for (MenuPictureBox* box : {m_playArea, m_welcomeBox, static_cast<MenuPictureBox*>(m_signUpBox),
                                static_cast<MenuPictureBox*>(m_loadAgentBox), static_cast<MenuPictureBox*>(m_optionsBox),
                                static_cast<MenuPictureBox*>(m_topAgentsBox), m_aboutBox})
        if (box)
            box->releasePicture();
}

void MainMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        runAnimations(isVisible() && !isMinimized());
        if (isMinimized())
            releasePictures();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !gameRunning()) {
        m_session.setScreen(this);
        if (m_session.settings().isOn(SettingKey::PlayMusic))
            m_session.sound().playMenuMusic(m_state.paths);
    }
    QWidget::changeEvent(event);
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    // Closed behind a running game (a window manager can), the program must not end with it.
    if (gameRunning()) {
        event->ignore();
        hide();
        return;
    }
    m_session.sound().stopMusic();
    optionsBox().writeSettings();
    m_session.sound().stopMusic();
    runAnimations(false);
    event->accept();
    emit menuClosed();
}

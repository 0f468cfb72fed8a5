// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/LoadAgentBox.h"

#include <memory>

#include "core/GameState.h"
#include "persist/AgentFile.h"
#include "persist/AgentLock.h"
#include "persist/LedgerFile.h"
#include "persist/SavePair.h"
#include "persist/SavedAgents.h"
#include "platform/GameFont.h"
#include "platform/LabelFit.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/game/NewAgent.h"
#include "ui/career/DossierWindow.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/common/PictureButton.h"
#include "ui/common/PlainLabel.h"
#include "ui/menu/MenuTexts.h"

namespace {

const char* const ListStyle =
    "QListWidget { color: #c8ffd6; background: #030604; border: 1px solid #3e6aee; outline: 0; }"
    "QListWidget::item { padding: 2px 4px; }"
    "QListWidget::item:selected { color: #ffffff; background: #1f7a3a; }"
    "QScrollBar:vertical { background: #050a07; width: 10px; }"
    "QScrollBar::handle:vertical { background: #3e6aee; min-height: 20px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }";

} // namespace

LoadAgentBox::LoadAgentBox(GameSession& session, QWidget* parent)
    : MenuPictureBox(parent), m_session(session), m_state(session.state())
{
    setObjectName("loadAgentBox");

    m_fileList = new QListWidget(this);
    m_fileList->setObjectName("fileList");
    m_fileList->setAccessibleName(tr("Saved agents"));
    m_fileList->setGeometry(TwipRect(480, 1260, 3255, 4680));
    m_fileList->setFont(GameFont(9.75, true));
    m_fileList->setStyleSheet(ListStyle);
    m_fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_fileList, &QListWidget::itemClicked, this, [this] { previewSelected(); });
    // Without a mouse: the list takes the focus by Tab (the menu keeps Up, Down and Enter), Home,
    // End, Page Up, Page Down or a codename's first letters choose a file, which is previewed as
    // a click previews it; Tab on to LOAD AGENT and Space loads it.
    connect(m_fileList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (!current || current->isSelected())
            return;
        current->setSelected(true);
        previewSelected();
    });
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, [this] {
        if (onLoad)
            onLoad();
    });

    PlainLabel(this, "", tr("AGENT"), TwipRect(3960, 1260, 2175, 255), GameFont(8.25, true), "#8aa6ff");
    m_codenamePreview = PlainLabel(this, "", tr("None Specified"), TwipRect(3960, 1530, 2295, 330), GameFont(9.75, true),
                                  "#ffffff");
    m_codenamePreview->setObjectName("codenamePreview");
    PlainLabel(this, "", tr("CASH"), TwipRect(3960, 2040, 2175, 255), GameFont(8.25, true), "#8aa6ff");
    m_cashPreview = PlainLabel(this, "", "0", TwipRect(3960, 2310, 2295, 330), GameFont(9.75, true), "#33ff66");
    m_cashPreview->setObjectName("cashPreview");
    PlainLabel(this, "", tr("WORLD SEED"), TwipRect(3960, 2820, 2175, 255), GameFont(8.25, true), "#8aa6ff");
    // Two lines: the seed, and for a daily contract its date. It can be selected and copied.
    m_seedPreview = PlainLabel(this, "", "", TwipRect(3960, 3075, 2295, 540), GameFont(8.25, true), "#ffffff");
    m_seedPreview->setObjectName("seedPreview");
    m_seedPreview->setWordWrap(true);
    m_seedPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_seedPreview->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_loadButton = new PictureButton(this);
    m_loadButton->setObjectName("loadButton");
    m_loadButton->setAccessibleName(tr("Load Agent"));
    m_loadButton->setGeometry(TwipRect(3960, 3720, 2055, 465));
    m_deleteButton = new PictureButton(this);
    m_deleteButton->setObjectName("deleteButton");
    m_deleteButton->setAccessibleName(tr("Delete"));
    m_deleteButton->setGeometry(TwipRect(3960, 4380, 2055, 465));
    m_confirmDeleteButton = new PictureButton(this);
    m_confirmDeleteButton->setObjectName("confirmDeleteButton");
    m_confirmDeleteButton->setAccessibleName(tr("Confirm Delete"));
    m_confirmDeleteButton->setGeometry(TwipRect(3960, 5040, 2055, 465));
    m_confirmDeleteButton->hide();
    m_dossierButton = new PictureButton(tr("DOSSIER"), this);
    m_dossierButton->setObjectName("dossierButton");
    m_dossierButton->setGeometry(TwipRect(3960, 5580, 2055, 360));  // below the delete confirmation
    m_dossierButton->setToolTip(tr("The agent's career: the ledger's days as a graph and a table"));

    connect(m_loadButton, &PictureButton::clicked, this, [this] {
        m_state.quickList.clear();
        if (onLoad)
            onLoad();
    });
    connect(m_deleteButton, &PictureButton::clicked, this, [this] { askToDelete(); });
    connect(m_dossierButton, &PictureButton::clicked, this, [this] { openDossier(); });
    connect(m_confirmDeleteButton, &PictureButton::clicked, this, [this] { deleteSelected(); });

    m_deleteConfirmTimer.setInterval(5000);
    connect(&m_deleteConfirmTimer, &QTimer::timeout, this, [this] { deleteConfirmTick(); });
}

std::vector<std::filesystem::path> LoadAgentBox::buttonPictures(const GamePaths& paths)
{
    // Each button's picture, then its hover picture: load, delete, confirm delete.
    std::vector<std::filesystem::path> files;
    for (const char* name : {"m-04.imz", "m-s04.imz", "m-07.imz", "m-s07.imz", "m-08.imz", "m-s08.imz"})
        files.push_back(paths.assetFile(name));
    return files;
}

void LoadAgentBox::loadPictures(const GamePaths& paths, PicturePrefetch* prefetched)
{
    setPictureFile(paths.assetFile("a-02.imz"));
    const std::vector<std::filesystem::path> files = buttonPictures(paths);
    std::size_t next = 0;
    for (PictureButton* button : {m_loadButton, m_deleteButton, m_confirmDeleteButton}) {
        button->setPicture(TakePicture(prefetched, files[next++]));
        button->setHoverPicture(TakePicture(prefetched, files[next++]));
    }
}

void LoadAgentBox::openSavedFolder()
{
    EnsureSavedFolder(m_state.paths.savedDir);
    refreshFileList();
}

void LoadAgentBox::refreshFileList()
{
    const std::string selected = selectedFile();
    m_fileList->clear();
    for (const std::string& name : ListAgentFiles(m_state.paths.savedDir))
        m_fileList->addItem(QString::fromStdString(name));
    if (!selected.empty())
        selectFile(selected);
}

std::string LoadAgentBox::selectedFile() const
{
    const QListWidgetItem* item = m_fileList->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

bool LoadAgentBox::selectFile(const std::string& fileName)
{
    const auto found = m_fileList->findItems(QString::fromStdString(fileName), Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    m_fileList->setCurrentItem(found.front());
    found.front()->setSelected(true);
    return true;
}

void LoadAgentBox::previewSelected()
{
    m_deleteConfirmTimer.stop();
    m_confirmDeleteButton->hide();
    const std::string file = selectedFile();
    if (file.empty())
        return;
    // The reader fills world tables as it goes; a scratch state keeps the preview from touching
    // the game in memory (a later sign-up would otherwise inherit the previewed agent's held file).
    auto scratch = std::make_unique<GameState>();
    scratch->paths = m_state.paths;
    const AgentReadResult read = ReadAgentFile(*scratch, m_state.paths.savedDir / file);
    // A codename of any length stays inside the box: a long one ends in "…", whole in its tooltip.
    ShowElided(m_codenamePreview, QString::fromStdString(read.agent.codename));
    m_cashPreview->setText(QString::number(read.agent.cash));
    m_seedPreview->setText(SeedCaptionText(read.agent));
}

DossierWindow* LoadAgentBox::openDossier()
{
    const std::string file = selectedFile();
    if (file.empty())
        return nullptr;
    // Only the ledger is read, and nothing is written: the agent may be played by another game.
    const PairPaths pair = PairOfAgentFile(m_state.paths.savedDir / file);
    CareerRecord career;
    LoadReport ignored;  // a load reports damage; the dossier shows what is readable
    LoadLedgerFile(career, pair.ledger, pair.ledger.filename().string(), ignored);
    if (auto* open = m_session.openToolWindow<DossierWindow>())
        open->close();
    auto* dossier = new DossierWindow(m_session, std::move(career), pair.agent.stem().string(), parentWidget());
    dossier->show();
    return dossier;
}

void LoadAgentBox::clearPreview()
{
    ShowElided(m_codenamePreview, tr("None Specified"));
    m_cashPreview->setText("0");
    m_seedPreview->clear();
}

void LoadAgentBox::askToDelete()
{
    m_deleteConfirmTimer.start();  // a second press restarts the five seconds
    m_confirmDeleteButton->show();
}

void LoadAgentBox::deleteConfirmTick()
{
    m_deleteConfirmTimer.stop();
    m_confirmDeleteButton->hide();
}

void LoadAgentBox::deleteSelected()
{
    m_deleteConfirmTimer.stop();
    m_confirmDeleteButton->hide();
    const std::string file = selectedFile();
    if (file.empty()) {
        ShowMessage(m_session, tr("No File Selected"), tr("Please select a file to delete."), MessageMode::Modeless);
        return;
    }
    // An agent that a game plays (in another window, or this one's) is not pulled from under it.
    const std::string codename = std::filesystem::path(file).stem().string();
    const AgentLock lock = m_session.holdsAgentLock(codename) ? AgentLock()
                                                               : AgentLock::Take(m_state.paths.savedDir, codename);
    if (m_session.holdsAgentLock(codename) || lock.status() == AgentLock::Status::PlayedElsewhere) {
        ShowMessage(m_session, tr("Unable to Delete"), PlayedElsewhereText(codename),
                    MessageMode::Modeless);
        return;
    }
    DeleteAgentFiles(m_state.paths.savedDir, file);
    refreshFileList();
    clearPreview();
}

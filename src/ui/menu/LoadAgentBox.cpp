#include "ui/menu/LoadAgentBox.h"

#include <memory>

#include "core/GameState.h"
#include "persist/AgentFile.h"
#include "persist/SavedAgents.h"
#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/common/PictureButton.h"

namespace {

const char* const ListStyle =
    "QListWidget { color: #c8ffd6; background: #030604; border: 1px solid #3e6aee; outline: 0; }"
    "QListWidget::item { padding: 2px 4px; }"
    "QListWidget::item:selected { color: #ffffff; background: #1f7a3a; }"
    "QScrollBar:vertical { background: #050a07; width: 10px; }"
    "QScrollBar::handle:vertical { background: #3e6aee; min-height: 20px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }";

QLabel* MakeLabel(const QString& text, const QRect& place, const QFont& font, const char* colour,
                  QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    return label;
}

} // namespace

LoadAgentBox::LoadAgentBox(GameSession& session, QWidget* parent)
    : MenuPictureBox(parent), m_session(session), m_state(session.state())
{
    setObjectName("BoxLoadFile");

    FileList = new QListWidget(this);
    FileList->setObjectName("FileList");
    FileList->setGeometry(TwipRect(480, 1260, 3255, 4680));
    FileList->setFont(GameFont(9.75, true));
    FileList->setStyleSheet(ListStyle);
    FileList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(FileList, &QListWidget::itemClicked, this, [this] { PreviewSelected(); });
    connect(FileList, &QListWidget::itemDoubleClicked, this, [this] {
        if (onLoad)
            onLoad();
    });

    MakeLabel("AGENT", TwipRect(3960, 1260, 2175, 255), GameFont(8.25, true), "#8aa6ff", this);
    lAgentName = MakeLabel("None Specified", TwipRect(3960, 1530, 2295, 330), GameFont(9.75, true),
                           "#ffffff", this);
    lAgentName->setObjectName("lAgentName");
    MakeLabel("CASH", TwipRect(3960, 2040, 2175, 255), GameFont(8.25, true), "#8aa6ff", this);
    lScore = MakeLabel("0", TwipRect(3960, 2310, 2295, 330), GameFont(9.75, true), "#33ff66", this);
    lScore->setObjectName("lScore");

    imLOAD = new PictureButton(this);
    imLOAD->setObjectName("imLOAD");
    imLOAD->setGeometry(TwipRect(3960, 3720, 2055, 465));
    imDEL = new PictureButton(this);
    imDEL->setObjectName("imDEL");
    imDEL->setGeometry(TwipRect(3960, 4380, 2055, 465));
    imCONF = new PictureButton(this);
    imCONF->setObjectName("imCONF");
    imCONF->setGeometry(TwipRect(3960, 5040, 2055, 465));
    imCONF->hide();

    connect(imLOAD, &PictureButton::clicked, this, [this] {
        m_state.quickList.clear();
        if (onLoad)
            onLoad();
    });
    connect(imDEL, &PictureButton::clicked, this, [this] { imDEL_Click(); });
    connect(imCONF, &PictureButton::clicked, this, [this] { imCONF_Click(); });

    tmrDel.setInterval(5000);
    connect(&tmrDel, &QTimer::timeout, this, [this] { tmrDel_Timer(); });
}

void LoadAgentBox::Set_File_Path()
{
    EnsureSavedFolder(m_state.paths.savedDir);
    RefreshFileList();
}

void LoadAgentBox::RefreshFileList()
{
    const std::string selected = SelectedFile();
    FileList->clear();
    for (const std::string& name : ListAgentFiles(m_state.paths.savedDir))
        FileList->addItem(QString::fromStdString(name));
    if (!selected.empty())
        SelectFile(selected);
}

std::string LoadAgentBox::SelectedFile() const
{
    const QListWidgetItem* item = FileList->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

bool LoadAgentBox::SelectFile(const std::string& fileName)
{
    const auto found = FileList->findItems(QString::fromStdString(fileName), Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    FileList->setCurrentItem(found.front());
    found.front()->setSelected(true);
    return true;
}

void LoadAgentBox::PreviewSelected()
{
    tmrDel.stop();
    imCONF->hide();
    const std::string file = SelectedFile();
    if (file.empty())
        return;
    // The reader fills world tables as it goes; a scratch state keeps the preview from touching
    // the game in memory (a later sign-up would otherwise inherit the previewed agent's held file).
    auto scratch = std::make_unique<GameState>();
    scratch->paths = m_state.paths;
    const AgentReadResult read = ReadAgentFile(*scratch, m_state.paths.savedDir / file);
    lAgentName->setText(QString::fromStdString(read.agent.codename));
    lScore->setText(QString::number(read.agent.cash));
}

void LoadAgentBox::ClearPreview()
{
    lAgentName->setText("None Specified");
    lScore->setText("0");
}

void LoadAgentBox::imDEL_Click()
{
    tmrDel.start();  // a second press restarts the five seconds
    imCONF->show();
}

void LoadAgentBox::tmrDel_Timer()
{
    tmrDel.stop();
    imCONF->hide();
}

void LoadAgentBox::imCONF_Click()
{
    tmrDel.stop();
    imCONF->hide();
    const std::string file = SelectedFile();
    if (file.empty()) {
        ShowMessage(m_session, "No File Selected", "Please select a file to delete.", MessageMode::Modeless);
        return;
    }
    DeleteAgentFiles(m_state.paths.savedDir, file);
    RefreshFileList();
    ClearPreview();
}

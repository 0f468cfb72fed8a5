// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/TopAgentsBox.h"

#include <QLabel>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/Twips.h"

namespace {

// %1 takes the text colour of each list; a vertical scroll bar of width 0 keeps any bar from
// showing.
const char* const ListStyle =
    "QListWidget { color: %1; background: #030604; border: 1px solid #3e6aee; outline: 0; }"
    "QListWidget::item { padding: 2px 4px; }"
    "QListWidget::item:selected { color: #ffffff; background: #1f7a3a; }"
    "QScrollBar:vertical { width: 0; }";

QListWidget* MakeList(const QRect& place, const char* colour, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setGeometry(place);
    list->setFont(GameFont(9.75, true));
    list->setStyleSheet(QString(ListStyle).arg(colour));
    // With both scroll bars off, a list moves only through its current row, which the two lists
    // share.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

void MakeHeading(const QString& text, const QRect& place, Qt::Alignment alignment, QWidget* parent)
{
    auto* heading = new QLabel(text, parent);
    heading->setGeometry(place);
    heading->setFont(GameFont(8.25, true));
    heading->setAlignment(alignment | Qt::AlignVCenter);
    heading->setStyleSheet("color: #8aa6ff; background: transparent;");
}

} // namespace

TopAgentsBox::TopAgentsBox(QWidget* parent) : MenuPictureBox(parent)
{
    setObjectName("topAgentsBox");
    // Checkable and auto-exclusive, the two switches act as a pair: checking one unchecks the
    // other.
    const auto makeSwitch = [this](const char* name, const QString& text, const QRect& place) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setGeometry(place);
        button->setFont(GameFont(8.25, true));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setStyleSheet("QPushButton { color: #8aa6ff; background: #050a07; border: 1px solid #3e6aee; }"
                              "QPushButton:checked { color: #33ff66; border: 1px solid #33ff66; }"
                              "QPushButton:focus { text-decoration: underline; }");
        return button;
    };
    m_freePlayButton = makeSwitch("freePlayButton", tr("FREE PLAY"), TwipRect(480, 5610, 2655, 315));
    m_contractsButton = makeSwitch("contractsButton", tr("DAILY CONTRACTS"), TwipRect(3240, 5610, 2775, 315));
    // Free play starts checked, matching what showRows shows.
    m_freePlayButton->setChecked(true);
    // clicked, unlike toggled, is not emitted by the setChecked call inside showContracts, so that
    // call cannot run showContracts again.
    connect(m_freePlayButton, &QPushButton::clicked, this, [this] { showContracts(false); });
    connect(m_contractsButton, &QPushButton::clicked, this, [this] { showContracts(true); });
    MakeHeading(tr("AGENT"), TwipRect(600, 1260, 3135, 255), Qt::AlignLeft, this);
    MakeHeading(tr("CASH"), TwipRect(3840, 1260, 2055, 255), Qt::AlignRight, this);
    m_codenameList = MakeList(TwipRect(480, 1560, 3255, 3960), "#e8fff0", this);
    m_codenameList->setObjectName("codenameList");
    m_codenameList->setAccessibleName(tr("Top agents"));
    m_cashList = MakeList(TwipRect(3840, 1560, 2175, 3960), "#33ff66", this);
    m_cashList->setObjectName("cashList");
    m_cashList->setAccessibleName(tr("Top agents' cash"));

    // Either list leads; setting the row that is already current does nothing, so no loop.
    connect(m_codenameList, &QListWidget::currentRowChanged, m_cashList,
            [this](int row) { m_cashList->setCurrentRow(row); });
    // Rows line up because fillLists adds one item to each list for every score row.
    connect(m_cashList, &QListWidget::currentRowChanged, m_codenameList,
            [this](int row) { m_codenameList->setCurrentRow(row); });
}

void TopAgentsBox::loadPictures(const GamePaths& paths)
{
    setPictureFile(paths.assetFile("a-04.imz"));
}

void TopAgentsBox::showRows(const std::vector<ScoreRow>& freePlay, const std::vector<ScoreRow>& contracts)
{
    // The rows are stored as given, and the box always returns to free play when they arrive.
    m_freePlay = freePlay;
    m_contracts = contracts;
    showContracts(false);
}

void TopAgentsBox::showContracts(bool contracts)
{
    (contracts ? m_contractsButton : m_freePlayButton)->setChecked(true);
    fillLists(contracts ? m_contracts : m_freePlay);
}

void TopAgentsBox::fillLists(const std::vector<ScoreRow>& rows)
{
    // Both lists are cleared and refilled together, so row i of one is row i of the other; an
    // empty vector leaves both empty.
    m_codenameList->clear();
    m_cashList->clear();
    for (const ScoreRow& row : rows) {
        m_codenameList->addItem(QString::fromStdString(row.name));
        auto* cash = new QListWidgetItem(QString::fromStdString(row.cash));
        cash->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_cashList->addItem(cash);
    }
}

#include "ui/control/QuickListBox.h"

#include <QLineEdit>
#include <QListWidget>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "rules/control/QuickList.h"
#include "ui/control/ControlArt.h"
#include "ui/control/ControlLabel.h"

QuickListBox::QuickListBox(QWidget* playArea, std::vector<std::string>& list) : m_list(list)
{
    io = new QLabel(playArea);
    io->setObjectName("io");
    io->setGeometry(TwipRect(360, 2520, 2130, 120));
    io->setPixmap(QuickListHeadingPicture(io->size()));

    DataList = new QListWidget(playArea);
    DataList->setObjectName("quickList");
    DataList->setGeometry(TwipRect(360, 2715, 2175, 2955));
    DataList->setFont(GameFont(8.25, true));
    DataList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DataList->setUniformItemSizes(true);
    DataList->setStyleSheet(
        "QListWidget { background: rgb(20, 20, 20); color: rgb(64, 120, 204); border: 1px solid rgb(44, 44, 44); }"
        "QListWidget::item:selected { background: rgb(64, 120, 204); color: rgb(20, 20, 20); }"
        "QScrollBar:vertical { background: rgb(20, 20, 20); width: 10px; }"
        "QScrollBar::handle:vertical { background: rgb(44, 60, 90); min-height: 16px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }");

    tAdd = new QLineEdit(playArea);
    tAdd->setObjectName("tAdd");
    tAdd->setGeometry(TwipRect(360, 5760, 1515, 285));
    tAdd->setFont(GameFont(8.25, true));
    tAdd->setStyleSheet("QLineEdit { background: rgb(44, 44, 44); color: rgb(80, 136, 239); border: 1px solid rgb(64, 120, 204); }");
    tAdd->hide();

    iadd = new ControlLabel(playArea);
    iadd->setObjectName("iadd");
    iadd->setGeometry(TwipRect(1920, 5880, 570, 120));
    iadd->setPixmap(QuickListButtonPicture("ADD", iadd->size()));
    Label17 = new ControlLabel(playArea);
    Label17->setObjectName("Label17");
    Label17->setGeometry(TwipRect(1920, 5760, 615, 255));
    Label17->setCursor(Qt::PointingHandCursor);

    idel = new ControlLabel(playArea);
    idel->setObjectName("idel");
    idel->setGeometry(TwipRect(1320, 6120, 1155, 120));
    idel->setPixmap(QuickListButtonPicture("DELETE", idel->size()));
    idel->setCursor(Qt::PointingHandCursor);

    Label16 = new QLabel("Servers with a * have not been cracked.", playArea);
    Label16->setObjectName("Label16");
    Label16->setGeometry(TwipRect(360, 6360, 2175, 615));
    Label16->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label16->setWordWrap(true);
    SetTextColour(Label16, QColor(Qt::white));

    Label18 = new QLabel(playArea);
    Label18->setObjectName("crackedPassword");
    Label18->setGeometry(TwipRect(360, 6840, 2175, 375));
    Label18->setFont(GameFont(14.25));
    Label18->setAlignment(Qt::AlignCenter);
    Label18->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                               .arg(VbColor(0x002C2C2C).name(), VbColor(0x000B0B0B).name()));

    QObject::connect(tAdd, &QLineEdit::returnPressed, tAdd, [this] { AddTyped(); });
    QObject::connect(iadd, &ControlLabel::clicked, iadd, [this] { AddTyped(); });
    QObject::connect(Label17, &ControlLabel::clicked, Label17, [this] { AddTyped(); });
    QObject::connect(idel, &ControlLabel::clicked, idel, [this] { DeleteSelected(); });
}

void QuickListBox::ShowList()
{
    const std::vector<std::string>& list = m_list;
    int same = 0;
    const int rows = DataList->count();
    while (same < rows && static_cast<std::size_t>(same) < list.size()
           && DataList->item(same)->text() == QString::fromStdString(list[static_cast<std::size_t>(same)]))
        ++same;
    if (same < rows) {
        const int current = DataList->currentRow();
        while (DataList->count() > same)
            delete DataList->takeItem(DataList->count() - 1);
        if (current >= same)
            DataList->setCurrentRow(-1);
    }
    QStringList added;
    for (std::size_t i = static_cast<std::size_t>(same); i < list.size(); ++i)
        added << QString::fromStdString(list[i]);
    DataList->addItems(added);
}

void QuickListBox::Add(const std::string& text)
{
    AddToQuickList(m_list, text);
    ShowList();
}

void QuickListBox::kIlLdUpEdAtA()
{
    CleanUpQuickList(m_list);
    ShowList();
}

void QuickListBox::AddTyped()
{
    if (tAdd->isHidden()) {
        tAdd->show();
        tAdd->setFocus();
        return;
    }
    if (const std::optional<std::string> entry = TypedEntry(tAdd->text().toStdString()))
        Add(*entry);
    tAdd->clear();
    tAdd->hide();
}

void QuickListBox::DeleteSelected()
{
    const int selected = DataList->selectedItems().isEmpty() ? -1 : DataList->currentRow();
    const int next = RemoveQuickListEntry(m_list, selected);
    ShowList();
    DataList->setFocus();
    if (next >= 0)
        DataList->setCurrentRow(next);
}

void QuickListBox::ShowPassword(const std::string& password)
{
    const QString shown = QString::fromStdString(password);
    if (Label18->text() != shown)
        Label18->setText(shown);
}

void QuickListBox::Show()
{
    DataList->show();
    io->show();
    idel->show();
    iadd->show();
}

void QuickListBox::Hide()
{
    DataList->hide();
    io->hide();
    tAdd->hide();
    idel->hide();
    iadd->hide();
}

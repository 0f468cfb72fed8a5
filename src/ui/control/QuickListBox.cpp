// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/KeyboardControl.h"
#include "ui/control/QuickListBox.h"

#include <QLineEdit>
#include <QListWidget>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "rules/control/QuickList.h"
#include "ui/control/ControlArt.h"
#include "ui/control/ControlLabel.h"

// The constructor makes every widget a child of the play area, so the play area's lifetime governs
// them and this object keeps only pointers. Places are given in twips and turned into pixels by
// TwipRect.
QuickListBox::QuickListBox(QWidget* playArea, QuickList& entries) : m_entries(entries)
{
    m_heading = new QLabel(playArea);
    m_heading->setObjectName("quickListHeading");
    m_heading->setGeometry(TwipRect(360, 2520, 2130, 120));
    m_heading->setPixmap(QuickListHeadingPicture(m_heading->size()));

    m_listBox = new QListWidget(playArea);
    m_listBox->setObjectName("quickList");
    m_listBox->setGeometry(TwipRect(360, 2715, 2175, 2955));
    m_listBox->setFont(GameFont(8.25, true));
    m_listBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listBox->setUniformItemSizes(true);
    m_listBox->setAccessibleName(tr("Quick list"));
    m_listBox->setStyleSheet(
        "QListWidget { background: rgb(20, 20, 20); color: rgb(64, 120, 204); border: 1px solid rgb(44, 44, 44); }"
        "QListWidget::item:selected { background: rgb(64, 120, 204); color: rgb(20, 20, 20); }"
        "QScrollBar:vertical { background: rgb(20, 20, 20); width: 10px; }"
        "QScrollBar::handle:vertical { background: rgb(44, 60, 90); min-height: 16px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }");

    m_addBox = new QLineEdit(playArea);
    m_addBox->setObjectName("quickListAddBox");
    m_addBox->setGeometry(TwipRect(360, 5760, 1515, 285));
    m_addBox->setFont(GameFont(8.25, true));
    m_addBox->setStyleSheet("QLineEdit { background: rgb(44, 44, 44); color: rgb(80, 136, 239); border: 1px solid rgb(64, 120, 204); }");
    m_addBox->setAccessibleName(tr("Address to add"));
    // The add box stays hidden until the first press of the add button, or of the area over it,
    // shows and focuses it in addTyped.
    m_addBox->hide();

    m_addButton = new ControlLabel(playArea);
    m_addButton->setObjectName("quickListAddButton");
    m_addButton->setGeometry(TwipRect(1920, 5880, 570, 120));
    m_addButton->setPixmap(QuickListButtonPicture(tr("ADD"), m_addButton->size()));
    MakeLabelButton(m_addButton, tr("Add"));
    // This label starts 120 twips above the add button and is 255 twips tall, so it also covers
    // the button's 120-twip strip. Its click runs the same addTyped as the button's.
    m_addArea = new ControlLabel(playArea);
    m_addArea->setObjectName("quickListAddArea");
    m_addArea->setGeometry(TwipRect(1920, 5760, 615, 255));
    m_addArea->setCursor(Qt::PointingHandCursor);

    m_deleteButton = new ControlLabel(playArea);
    m_deleteButton->setObjectName("quickListDeleteButton");
    m_deleteButton->setGeometry(TwipRect(1320, 6120, 1155, 120));
    m_deleteButton->setPixmap(QuickListButtonPicture(tr("DELETE"), m_deleteButton->size()));
    m_deleteButton->setCursor(Qt::PointingHandCursor);
    MakeLabelButton(m_deleteButton, tr("Delete"));

    m_hint = new QLabel(tr("Servers with a * have not been cracked."), playArea);
    m_hint->setObjectName("quickListHint");
    m_hint->setGeometry(TwipRect(360, 6360, 2175, 615));
    m_hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_hint->setWordWrap(true);
    SetTextColour(m_hint, QColor(Qt::white));

    m_crackedPassword = new QLabel(playArea);
    m_crackedPassword->setObjectName("crackedPassword");
    m_crackedPassword->setGeometry(TwipRect(360, 6840, 2175, 375));
    m_crackedPassword->setFont(GameFont(14.25));
    m_crackedPassword->setAlignment(Qt::AlignCenter);
    m_crackedPassword->setAccessibleDescription(tr("Last cracked password"));
    m_crackedPassword->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                               .arg(BgrColour(0x002C2C2C).name(), BgrColour(0x000B0B0B).name()));

    // Each connection uses its sender as the context object, so Qt drops the connection when that
    // widget is destroyed. Return in the add box, the add button and the add area all run
    // addTyped.
    QObject::connect(m_addBox, &QLineEdit::returnPressed, m_addBox, [this] { addTyped(); });
    QObject::connect(m_addButton, &ControlLabel::clicked, m_addButton, [this] { addTyped(); });
    QObject::connect(m_addArea, &ControlLabel::clicked, m_addArea, [this] { addTyped(); });
    QObject::connect(m_deleteButton, &ControlLabel::clicked, m_deleteButton, [this] { deleteSelected(); });
}

void QuickListBox::showEntries()
{
    // The loop counts the leading rows that already match the list. Only the rows after them are
    // rebuilt. For example, with rows [a, b, c] and the list [a, x, c, d], same is 1: b and c are
    // deleted from the end, and x, c and d are appended. With rows [a, b, c] and the list [a, b],
    // only c is deleted.
    const QuickList& list = m_entries;
    int same = 0;
    const int rows = m_listBox->count();
    while (same < rows && static_cast<std::size_t>(same) < list.size()
           && m_listBox->item(same)->text() == QString::fromStdString(list[static_cast<std::size_t>(same)]))
        ++same;
    if (same < rows) {
        // The current row is read before rows are taken out, because removing rows can move it.
        const int current = m_listBox->currentRow();
        while (m_listBox->count() > same)
            delete m_listBox->takeItem(m_listBox->count() - 1);
        // If the current row was among the removed rows, the selection is cleared. A current row
        // inside the unchanged leading part stays as it was.
        if (current >= same)
            m_listBox->setCurrentRow(-1);
    }
    QStringList added;
    for (std::size_t i = static_cast<std::size_t>(same); i < list.size(); ++i)
        added << QString::fromStdString(list[i]);
    m_listBox->addItems(added);
}

void QuickListBox::add(const std::string& text)
{
    // AddToQuickList decides what enters the list. Usually the box then only appends the new rows.
    AddToQuickList(m_entries, text);
    showEntries();
}

void QuickListBox::addTyped()
{
    // The first press only opens the add box. Nothing is added until the next press or Return.
    if (m_addBox->isHidden()) {
        m_addBox->show();
        m_addBox->setFocus();
        return;
    }
    // When TypedEntry gives no entry, nothing is added. In both cases the box is emptied and
    // closed, so the next press opens it again.
    if (const std::optional<std::string> entry = TypedEntry(m_addBox->text().toStdString()))
        add(*entry);
    m_addBox->clear();
    m_addBox->hide();
}

void QuickListBox::deleteSelected()
{
    // The list can have a current row while nothing is selected, so -1 is passed in that case.
    // RemoveQuickListEntry returns the row to select next, and a negative result leaves nothing
    // selected.
    const int selected = m_listBox->selectedItems().isEmpty() ? -1 : m_listBox->currentRow();
    const int next = RemoveQuickListEntry(m_entries, selected);
    showEntries();
    // Focus goes back to the list box, so the Delete key, which callers recognise through
    // isListBox, can remove the next entry.
    m_listBox->setFocus();
    if (next >= 0)
        m_listBox->setCurrentRow(next);
}

void QuickListBox::showPassword(const std::string& password)
{
    const QString shown = QString::fromStdString(password);
    // The text is set only when it differs, so repeated calls with the same password do not redraw
    // the label.
    if (m_crackedPassword->text() != shown)
        m_crackedPassword->setText(shown);
}

bool QuickListBox::isListBox(const QWidget* widget) const
{
    return widget == m_listBox;
}

// Showing does not reopen the add box, which opens only through addTyped. The hint and the cracked
// password are never hidden or shown here.
void QuickListBox::show()
{
    m_listBox->show();
    m_heading->show();
    m_deleteButton->show();
    m_addButton->show();
}

void QuickListBox::hideAddBox()
{
    m_addBox->hide();
}

void QuickListBox::hide()
{
    m_listBox->hide();
    m_heading->hide();
    m_addBox->hide();
    m_deleteButton->hide();
    m_addButton->hide();
}

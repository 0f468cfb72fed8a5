#include "ui/control/ToolMenuBox.h"

#include <QLabel>
#include <string>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/control/ControlArt.h"
#include "ui/control/ControlLabel.h"

namespace {

constexpr int PressedOffset = 20;  // twips right and down while an image or entry is held
constexpr int BasicMenu = 2;
constexpr int MenuImages = 5;

void PlaceTwips(QWidget* widget, QPoint twips)
{
    widget->move(TwipPointToPixels(twips.x(), twips.y()));
}

} // namespace

ToolMenuBox::ToolMenuBox(QWidget* playArea) : m_playArea(playArea)
{
    const QRect places[] = {{}, TwipRect(360, 1440, 2175, 390), TwipRect(360, 1920, 2175, 390),
                            TwipRect(360, 7320, 1200, 300), TwipRect(360, 7800, 1200, 300),
                            TwipRect(360, 8280, 2175, 375)};
    for (int index = 1; index <= MenuImages; ++index) {
        auto* image = new ControlLabel(playArea);
        image->setObjectName(QString("Menu1_%1").arg(index));
        image->setGeometry(places[index]);
        image->setScaledContents(true);
        image->setCursor(Qt::PointingHandCursor);
        QObject::connect(image, &ControlLabel::moved, image, [this, index] { MenuHovered(index); });
        QObject::connect(image, &ControlLabel::pressed, image, [this, index] { MenuPressed(index); });
        QObject::connect(image, &ControlLabel::released, image, [this, index] { MenuReleased(index); });
        QObject::connect(image, &ControlLabel::clicked, image, [this, index] {
            if (onMenuClicked)
                onMenuClicked(index);
        }, Qt::QueuedConnection);
        Menu1[static_cast<std::size_t>(index)] = image;
    }

    Image3 = new QLabel(playArea);
    Image3->setObjectName("Image3");
    Image3->setGeometry(TwipRect(640, 1320, 1560, 255));
    Image3->setPixmap(ToolHighlightPicture(Image3->size()));
    Image3->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image3->hide();
    Bit = new QLabel(playArea);
    Bit->setObjectName("Bit");
    Bit->setGeometry(TwipRect(360, 1320, 225, 120));
    Bit->setPixmap(ToolMarkerPicture(ArrowDirection::Right, Bit->size()));
    Bit->hide();
    Bit2 = new QLabel(playArea);
    Bit2->setObjectName("Bit2");
    Bit2->setGeometry(TwipRect(2265, 1320, 225, 120));
    Bit2->setPixmap(ToolMarkerPicture(ArrowDirection::Left, Bit2->size()));
    Bit2->hide();

    Tool0 = new ControlLabel(playArea);
    Tool0->setObjectName("Tool0");
    Tool0->setText("TOOL ARRAY (0)");
    Tool0->setGeometry(TwipRect(ToolTemplateLeft, 1560, ToolTemplateWidth, ToolTemplateHeight));
    Tool0->hide();
}

void ToolMenuBox::Load_Images(const GamePaths& paths)
{
    for (int index = 1; index <= MenuImages; ++index) {
        const auto i = static_cast<std::size_t>(index);
        m_menuPicture[i] = LoadPicture(paths.assetFile("l-1" + std::to_string(index) + ".imz"));
        m_menuHighlight[i] = LoadPicture(paths.assetFile("l-s1" + std::to_string(index) + ".imz"));
        Menu1[i]->setPixmap(m_menuPicture[i]);
    }
}

void ToolMenuBox::LoadTopLeft()
{
    const int homes[][2] = {{0, 0}, {360, 1440}, {360, 1920}, {360, 7320}, {360, 7800}, {360, 8280}};
    for (int index = 1; index <= MenuImages; ++index) {
        m_menuHome[static_cast<std::size_t>(index)] = QPoint(homes[index][0], homes[index][1]);
        PlaceMenuAtHome(index);
    }
}

void ToolMenuBox::PlaceMenuAtHome(int index)
{
    const auto i = static_cast<std::size_t>(index);
    PlaceTwips(Menu1[i], m_menuHome[i]);
}

void ToolMenuBox::OpenColumn(ToolMenu menu, const OwnedTools& tools)
{
    HideAllTooLs();
    const int menuTop = m_menuHome[static_cast<std::size_t>(menu)].y();
    const ToolColumn column = BuildToolColumn(menu, tools, menuTop);
    PlaceTwips(Tool0, QPoint(ToolTemplateLeft, column.templateTop));
    for (const ToolColumnEntry& entry : column.entries) {
        auto* tool = new ControlLabel(m_playArea);
        const int index = static_cast<int>(m_tools.size()) + 1;
        tool->setObjectName(QString("Tool%1").arg(index));
        tool->setText(ToolEntryCaption(entry.entry));
        tool->setGeometry(TwipRect(ToolTemplateLeft, entry.top, ToolTemplateWidth, ToolTemplateHeight));
        tool->setFont(GameFont(8.25, true));
        tool->setCursor(Qt::CrossCursor);
        SetTextColour(tool, QColor(Qt::white));
        QObject::connect(tool, &ControlLabel::moved, tool, [this, index] { ToolHovered(index); });
        QObject::connect(tool, &ControlLabel::pressed, tool, [this, index] { ToolPressed(index); });
        QObject::connect(tool, &ControlLabel::released, tool, [this, index] { ToolReleased(index); });
        // Queued: the click removes the column, this label included.
        QObject::connect(tool, &ControlLabel::clicked, tool, [this, index] {
            if (onToolClicked)
                onToolClicked(index);
        }, Qt::QueuedConnection);
        tool->raise();
        tool->show();
        m_tools.push_back(tool);
        m_entries.push_back(entry.entry);
    }
    TopLeft2();
    if (menu == ToolMenu::Advanced) {
        PlaceTwips(Menu1[BasicMenu], QPoint(m_menuHome[BasicMenu].x(), column.basicMenuTop));
        return;
    }
    SelMenu1(0);
    PlaceMenuAtHome(1);
    PlaceMenuAtHome(2);
}

void ToolMenuBox::TopLeft2()
{
    m_toolHome.clear();
    for (ControlLabel* tool : m_tools)
        m_toolHome.push_back(QPoint(PixelsToTwips(tool->x()), PixelsToTwips(tool->y())));
}

ToolEntry ToolMenuBox::EntryOf(int index) const
{
    return m_entries[static_cast<std::size_t>(index - 1)];
}

void ToolMenuBox::HideMarks()
{
    Bit->hide();
    Bit2->hide();
    Image3->hide();
}

void ToolMenuBox::HideAllTooLs()
{
    HideMarks();
    for (ControlLabel* tool : m_tools) {
        tool->hide();
        tool->deleteLater();  // it may be the label whose click got us here
    }
    m_tools.clear();
    m_entries.clear();
    m_toolHome.clear();
    m_heldTool = 0;
    for (int index = 1; index <= 3; ++index)
        PlaceMenuAtHome(index);
}

void ToolMenuBox::ToolSel(int index)
{
    if (index == m_selectedTool)
        return;
    m_selectedTool = index;
    if (m_tools.empty())
        return;
    if (index >= 1 && index <= static_cast<int>(m_tools.size())) {
        const int top = m_toolHome[static_cast<std::size_t>(index - 1)].y();
        PlaceTwips(Bit, QPoint(360, top + 50));
        PlaceTwips(Bit2, QPoint(2265, top + 50));
        PlaceTwips(Image3, QPoint(640, top - 60));
        Image3->stackUnder(m_tools.front());
        Image3->show();
        Bit->show();
        Bit2->show();
    }
    SelMenu1(0);
}

void ToolMenuBox::SelMenu1(int index)
{
    m_selectedMenu = index;
    for (int k = 1; k <= MenuImages; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Menu1[i]->setPixmap(k == index ? m_menuHighlight[i] : m_menuPicture[i]);
    }
}

void ToolMenuBox::MenuHovered(int index)
{
    if (index == m_selectedMenu)
        return;
    ToolSel(0);
    SelMenu1(index);
    if (onMenuHovered)
        onMenuHovered();
}

void ToolMenuBox::MenuPressed(int index)
{
    // The Basic image has no pressed look; the others are always at home when pressed.
    if (index == BasicMenu)
        return;
    const QPoint home = m_menuHome[static_cast<std::size_t>(index)];
    PlaceTwips(Menu1[static_cast<std::size_t>(index)], home + QPoint(PressedOffset, PressedOffset));
}

void ToolMenuBox::MenuReleased(int index)
{
    if (onMenuReleased)
        onMenuReleased();
    if (index == BasicMenu)
        return;
    PlaceMenuAtHome(index);
}

void ToolMenuBox::ToolHovered(int index)
{
    if (index < 1 || index > static_cast<int>(m_tools.size()))
        return;
    // An entry held down keeps its highlight.
    if (index == m_heldTool)
        return;
    ToolSel(index);
}

void ToolMenuBox::ToolPressed(int index)
{
    if (index < 1 || index > static_cast<int>(m_tools.size()))
        return;
    const auto i = static_cast<std::size_t>(index - 1);
    PlaceTwips(m_tools[i], m_toolHome[i] + QPoint(PressedOffset, PressedOffset));
    m_heldTool = index;
}

void ToolMenuBox::ToolReleased(int index)
{
    if (index < 1 || index > static_cast<int>(m_tools.size()))
        return;
    const auto i = static_cast<std::size_t>(index - 1);
    PlaceTwips(m_tools[i], m_toolHome[i]);
    if (m_heldTool == index)
        m_heldTool = 0;
}

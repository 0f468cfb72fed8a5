// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/KeyboardControl.h"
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
#include "ui/control/ControlTexts.h"

namespace {

constexpr int PressedOffset = 20;  // twips right and down while an image or entry is held

// Each menu image has one layout: its name, its home rectangle in twips, the digit that builds its
// two picture file names, its translatable name and its shortcut.
struct ImageLayout {
    const char* name;
    QRect twips;
    const char* picture;  // l-1N.imz plain, l-s1N.imz highlighted
    const char* accessibleName;
    const char* keys;     // the shortcut, shown as the image's tip
};

// In the order of MenuImages.
const ImageLayout Layouts[] = {
    {"advancedToolsImage", {360, 1440, 2175, 390}, "1", QT_TRANSLATE_NOOP("ToolMenuBox", "Advanced Tools"), "Alt+A"},
    {"basicToolsImage", {360, 1920, 2175, 390}, "2", QT_TRANSLATE_NOOP("ToolMenuBox", "Basic Tools"), "Alt+B"},
    {"connectImage", {360, 7320, 1200, 300}, "3", QT_TRANSLATE_NOOP("ToolMenuBox", "Connect"), "Alt+C"},
    {"maskViewerImage", {360, 7800, 1200, 300}, "4", QT_TRANSLATE_NOOP("ToolMenuBox", "Mask File"), "Alt+M"},
    {"saveGameImage", {360, 8280, 2175, 375}, "5", QT_TRANSLATE_NOOP("ToolMenuBox", "Save Game"), "Ctrl+S"},
};

// The enum value indexes Layouts directly, so Layouts must hold one row per MenuImage, in the
// order of MenuImages.
const ImageLayout& LayoutOf(MenuImage image)
{
    return Layouts[static_cast<std::size_t>(image)];
}

// The top left of the layout rectangle is where an image returns after being pressed or pushed
// down by the Advanced column.
QPoint HomeOf(MenuImage image)
{
    return LayoutOf(image).twips.topLeft();
}

// Only the position changes. The widget keeps its size.
void PlaceTwips(QWidget* widget, QPoint twips)
{
    widget->move(TwipPointToPixels(twips.x(), twips.y()));
}

} // namespace

// One clickable label is made per menu image. Hover, press and release go straight to this object.
// Clicks are queued, so onMenuClicked runs after the label's own mouse handling has returned.
ToolMenuBox::ToolMenuBox(QWidget* playArea) : m_playArea(playArea)
{
    for (const MenuImage image : MenuImages) {
        const QRect& place = LayoutOf(image).twips;
        auto* label = new ControlLabel(playArea);
        label->setObjectName(LayoutOf(image).name);
        label->setGeometry(TwipRect(place.x(), place.y(), place.width(), place.height()));
        label->setScaledContents(true);
        label->setCursor(Qt::PointingHandCursor);
        MakeLabelButton(label, tr(LayoutOf(image).accessibleName));
        // A layout with an empty shortcut gets no tooltip and no description.
        if (LayoutOf(image).keys[0] != '\0') {
            label->setToolTip(LayoutOf(image).keys);
            label->setAccessibleDescription(LayoutOf(image).keys);
        }
        QObject::connect(label, &ControlLabel::moved, label, [this, image] { menuHovered(image); });
        QObject::connect(label, &ControlLabel::pressed, label, [this, image] { menuPressed(image); });
        QObject::connect(label, &ControlLabel::released, label, [this, image] { menuReleased(image); });
        QObject::connect(label, &ControlLabel::clicked, label, [this, image] {
            if (onMenuClicked)
                onMenuClicked(image);
        }, Qt::QueuedConnection);
        m_images[static_cast<std::size_t>(image)] = label;
    }

    // The highlight bar and the two markers start hidden at a placeholder height. highlightEntry
    // moves them to the hovered entry. The bar lets mouse events through to the entries beneath
    // it.
    m_entryHighlight = new QLabel(playArea);
    m_entryHighlight->setObjectName("toolHighlight");
    m_entryHighlight->setGeometry(TwipRect(640, 1320, 1560, 255));
    m_entryHighlight->setPixmap(ToolHighlightPicture(m_entryHighlight->size()));
    m_entryHighlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_entryHighlight->hide();
    m_leftMarker = new QLabel(playArea);
    m_leftMarker->setObjectName("toolMarkerLeft");
    m_leftMarker->setGeometry(TwipRect(360, 1320, 225, 120));
    m_leftMarker->setPixmap(ToolMarkerPicture(ArrowDirection::Right, m_leftMarker->size()));
    m_leftMarker->hide();
    m_rightMarker = new QLabel(playArea);
    m_rightMarker->setObjectName("toolMarkerRight");
    m_rightMarker->setGeometry(TwipRect(2265, 1320, 225, 120));
    m_rightMarker->setPixmap(ToolMarkerPicture(ArrowDirection::Left, m_rightMarker->size()));
    m_rightMarker->hide();
}

// This must run before any hover, because highlightMenuImage swaps between these two pictures.
// Layout digit 3, for example, loads l-13.imz and l-s13.imz.
void ToolMenuBox::loadPictures(const GamePaths& paths)
{
    for (const MenuImage image : MenuImages) {
        const auto i = static_cast<std::size_t>(image);
        const std::string number = LayoutOf(image).picture;
        m_pictures[i] = LoadPicture(paths.assetFile("l-1" + number + ".imz"));
        m_highlightPictures[i] = LoadPicture(paths.assetFile("l-s1" + number + ".imz"));
        m_images[i]->setPixmap(m_pictures[i]);
    }
}

void ToolMenuBox::placeAtHome(MenuImage image)
{
    PlaceTwips(imageLabel(image), HomeOf(image));
}

// The previous column is removed first. BuildToolColumn lays out the entries from the top of the
// menu's image. Entries are numbered from 1, and that number indexes the parallel vectors
// m_entries, m_opens and m_entryHome.
void ToolMenuBox::openColumn(ToolMenu menu, const OwnedTools& tools)
{
    removeColumn();
    const ToolColumn column = BuildToolColumn(menu, tools, HomeOf(MenuImageOf(menu)).y());
    for (const ToolColumnEntry& listed : column.entries) {
        auto* label = new ControlLabel(m_playArea);
        // Numbers follow the count so far, so the first entry is 1. Elsewhere 0 means no entry, as
        // in m_heldEntry and highlightEntry(0).
        const int entry = static_cast<int>(m_entries.size()) + 1;
        label->setObjectName(QString("toolEntry%1").arg(entry));
        label->setText(ToolEntryText(listed.entry));
        label->setGeometry(TwipRect(ToolEntryLeft, listed.top, ToolEntryWidth, ToolEntryHeight));
        label->setFont(GameFont(8.25, true));
        label->setCursor(Qt::CrossCursor);
        MakeLabelButton(label, QString());
        SetTextColour(label, QColor(Qt::white));
        QObject::connect(label, &ControlLabel::moved, label, [this, entry] { entryHovered(entry); });
        QObject::connect(label, &ControlLabel::pressed, label, [this, entry] { entryPressed(entry); });
        QObject::connect(label, &ControlLabel::released, label, [this, entry] { entryReleased(entry); });
        // Queued: the click removes the column, this label included.
        QObject::connect(label, &ControlLabel::clicked, label, [this, entry] {
            if (onEntryClicked)
                onEntryClicked(entry);
        }, Qt::QueuedConnection);
        // Raised in order, so the first entry lies lowest among the entries. That lets the
        // highlight bar go under all of them with one stackUnder.
        label->raise();
        label->show();
        m_entries.push_back(label);
        m_opens.push_back(listed.entry);
    }
    // The homes are read back from the placed labels in twips, and presses and releases offset
    // from these.
    recordEntryPlaces();
    // Tab goes from the menu image down its column.
    QWidget* before = imageLabel(MenuImageOf(menu));
    for (ControlLabel* entry : m_entries) {
        QWidget::setTabOrder(before, entry);
        before = entry;
    }
    // For the Advanced menu, the Basic image moves down below the column and the current image
    // highlight is kept. The early return skips the reset that the Basic menu gets below.
    if (menu == ToolMenu::Advanced) {
        PlaceTwips(imageLabel(MenuImage::BasicTools), QPoint(HomeOf(MenuImage::BasicTools).x(), column.basicMenuTop));
        return;
    }
    highlightMenuImage(std::nullopt);
    placeAtHome(MenuImage::AdvancedTools);
    placeAtHome(MenuImage::BasicTools);
}

void ToolMenuBox::recordEntryPlaces()
{
    m_entryHome.clear();
    for (ControlLabel* entry : m_entries)
        m_entryHome.push_back(QPoint(PixelsToTwips(entry->x()), PixelsToTwips(entry->y())));
}

// The entry must be from 1 to the column's size, as handed to onEntryClicked; the number is not
// checked.
ToolEntry ToolMenuBox::entryAt(int entry) const
{
    return m_opens[static_cast<std::size_t>(entry - 1)];
}

void ToolMenuBox::hideMarks()
{
    m_leftMarker->hide();
    m_rightMarker->hide();
    m_entryHighlight->hide();
}

// Labels are hidden at once but deleted later, because the click being handled may belong to one
// of them. The held entry resets, and the Advanced, Basic and Connect images return home.
void ToolMenuBox::removeColumn()
{
    hideMarks();
    for (ControlLabel* entry : m_entries) {
        entry->hide();
        entry->deleteLater();  // it may be the label whose click got us here
    }
    m_entries.clear();
    m_opens.clear();
    m_entryHome.clear();
    m_heldEntry = 0;
    for (const MenuImage image : {MenuImage::AdvancedTools, MenuImage::BasicTools, MenuImage::Connect})
        placeAtHome(image);
}

// The number is recorded even when no column is open. Only a number within the column moves and
// shows the marks; any call clears the image highlight.
void ToolMenuBox::highlightEntry(int entry)
{
    if (entry == m_highlightedEntry)
        return;
    m_highlightedEntry = entry;
    if (m_entries.empty())
        return;
    if (entry >= 1 && entry <= static_cast<int>(m_entries.size())) {
        // The markers sit 50 twips below the entry's top and the bar 60 twips above it. For an
        // entry with top 1500, that puts the markers at 1550 and the bar at 1440.
        const int top = m_entryHome[static_cast<std::size_t>(entry - 1)].y();
        PlaceTwips(m_leftMarker, QPoint(360, top + 50));
        PlaceTwips(m_rightMarker, QPoint(2265, top + 50));
        PlaceTwips(m_entryHighlight, QPoint(640, top - 60));
        m_entryHighlight->stackUnder(m_entries.front());
        m_entryHighlight->show();
        m_leftMarker->show();
        m_rightMarker->show();
    }
    highlightMenuImage(std::nullopt);
}

// Comparing with nullopt matches no image, so every image shows its plain picture.
void ToolMenuBox::highlightMenuImage(std::optional<MenuImage> highlighted)
{
    m_highlightedImage = highlighted;
    for (const MenuImage image : MenuImages) {
        const auto i = static_cast<std::size_t>(image);
        m_images[i]->setPixmap(image == highlighted ? m_highlightPictures[i] : m_pictures[i]);
    }
}

// Repeated moves over an already highlighted image are ignored, so onMenuHovered fires once each
// time the pointer enters a new image. The entry highlight is dropped first.
void ToolMenuBox::menuHovered(MenuImage image)
{
    if (image == m_highlightedImage)
        return;
    highlightEntry(0);
    highlightMenuImage(image);
    if (onMenuHovered)
        onMenuHovered();
}

void ToolMenuBox::menuPressed(MenuImage image)
{
    // The Basic image has no pressed look; the others are always at home when pressed.
    if (image == MenuImage::BasicTools)
        return;
    // The pressed image moves 20 twips right and down from its home.
    PlaceTwips(imageLabel(image), HomeOf(image) + QPoint(PressedOffset, PressedOffset));
}

// onMenuReleased runs for every image, the Basic image included, before the Basic image's early
// return.
void ToolMenuBox::menuReleased(MenuImage image)
{
    if (onMenuReleased)
        onMenuReleased();
    if (image == MenuImage::BasicTools)
        return;
    placeAtHome(image);
}

void ToolMenuBox::entryHovered(int entry)
{
    // The number is checked against the current column, so a signal from a label of a removed
    // column, still waiting for deletion, does nothing.
    if (entry < 1 || entry > static_cast<int>(m_entries.size()))
        return;
    // An entry held down keeps its highlight.
    if (entry == m_heldEntry)
        return;
    highlightEntry(entry);
}

void ToolMenuBox::entryPressed(int entry)
{
    if (entry < 1 || entry > static_cast<int>(m_entries.size()))
        return;
    const auto i = static_cast<std::size_t>(entry - 1);
    // The pressed entry moves 20 twips right and down from its recorded home, and it is remembered
    // as held so that hovering does not move its highlight.
    PlaceTwips(m_entries[i], m_entryHome[i] + QPoint(PressedOffset, PressedOffset));
    m_heldEntry = entry;
}

void ToolMenuBox::entryReleased(int entry)
{
    if (entry < 1 || entry > static_cast<int>(m_entries.size()))
        return;
    const auto i = static_cast<std::size_t>(entry - 1);
    PlaceTwips(m_entries[i], m_entryHome[i]);
    // The held mark clears only for the entry that set it. Releasing another entry leaves it in
    // place.
    if (m_heldEntry == entry)
        m_heldEntry = 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The tool menus on the control center's play area: the five menu images (Advanced, Basic, connect,
// mask viewer, save), the column of tool entries that the two tool menus open, and the marks of the
// highlighted entry (a bar behind it and an arrow either side). It keeps which image and entry are
// highlighted and which entry is held down as state, and tells the control center what was
// clicked; what a click does is the control center's.
#pragma once
#include <QCoreApplication>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "rules/control/ToolMenus.h"

class ControlLabel;
class QLabel;
class QWidget;
struct GamePaths;

class ToolMenuBox {
    Q_DECLARE_TR_FUNCTIONS(ToolMenuBox)

public:
    explicit ToolMenuBox(QWidget* playArea);

    // Told of clicks (a menu image, tool entry 1..n), of a released menu image (the click sound)
    // and of a menu image under the mouse. Clicks arrive from the event loop: a click may remove
    // the column, the clicked label with it.
    std::function<void(MenuImage image)> onMenuClicked;
    std::function<void(int entry)> onEntryClicked;
    std::function<void()> onMenuReleased;
    std::function<void()> onMenuHovered;

    void loadPictures(const GamePaths& paths);

    // Opens the column of `menu` for the owned tools in place of any open one. The Advanced column
    // moves the Basic image below it; the Basic column clears the highlight and keeps the images
    // at home.
    void openColumn(ToolMenu menu, const OwnedTools& tools);
    // Removes the column and the marks; the menu images go back to their places.
    void removeColumn();
    bool columnOpen() const { return !m_entries.empty(); }
    // What entry 1..n of the open column opens.
    ToolEntry entryAt(int entry) const;

    // Highlights a menu image (none: every image plain), and moves the marks to entry 1..n (0:
    // none, the marks stay where they are until the column closes).
    void highlightMenuImage(std::optional<MenuImage> image);
    void highlightEntry(int entry);

    std::optional<MenuImage> highlightedMenuImage() const { return m_highlightedImage; }
    int highlightedEntry() const { return m_highlightedEntry; }
    const std::vector<ControlLabel*>& entries() const { return m_entries; }

private:
    void hideMarks();
    void placeAtHome(MenuImage image);
    void recordEntryPlaces();
    void menuHovered(MenuImage image);
    void menuPressed(MenuImage image);
    void menuReleased(MenuImage image);
    void entryHovered(int entry);
    void entryPressed(int entry);
    void entryReleased(int entry);
    ControlLabel* imageLabel(MenuImage image) const { return m_images[static_cast<std::size_t>(image)]; }

    QWidget* m_playArea;
    std::array<ControlLabel*, std::size(MenuImages)> m_images{};
    std::array<QPixmap, std::size(MenuImages)> m_pictures;
    std::array<QPixmap, std::size(MenuImages)> m_highlightPictures;
    QLabel* m_entryHighlight = nullptr;
    QLabel* m_leftMarker = nullptr;   // points right, at the entry
    QLabel* m_rightMarker = nullptr;  // points left
    std::vector<ControlLabel*> m_entries;  // entry n at [n - 1]
    std::vector<ToolEntry> m_opens;        // what each entry opens
    std::vector<QPoint> m_entryHome;       // twips
    std::optional<MenuImage> m_highlightedImage;
    int m_highlightedEntry = 0;
    int m_heldEntry = 0;                   // the entry held down (drawn at its pressed place); 0: none
};

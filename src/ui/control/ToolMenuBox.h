// The tool menus on the control center's play area: the five menu images `Menu1(1)`..`Menu1(5)`
// (Advanced, Basic, connect, mask viewer, save), the column of tool entries `Tool(1)`..`Tool(n)`
// that the two tool menus open, and the marks of the selected entry (`Image3`, `Bit`, `Bit2`).
// It keeps which image and entry are highlighted and which is held down as state, and tells the
// control center what was clicked; what a click does is the control center's.
#pragma once
#include <QPixmap>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

#include "rules/control/ToolMenus.h"

class ControlLabel;
class QLabel;
class QWidget;
struct GamePaths;

class ToolMenuBox {
public:
    explicit ToolMenuBox(QWidget* playArea);

    // Told of clicks (menu image 1..5, tool entry 1..n), of a released menu image (the click
    // sound) and of a menu image under the mouse. Clicks arrive from the event loop: a click may
    // remove the column, the clicked label with it.
    std::function<void(int index)> onMenuClicked;
    std::function<void(int index)> onToolClicked;
    std::function<void()> onMenuReleased;
    std::function<void()> onMenuHovered;

    void Load_Images(const GamePaths& paths);
    // The menu images at their rest places.
    void LoadTopLeft();

    // Opens the column of `menu` for the owned tools in place of any open one. The Advanced column
    // moves the Basic image below it; the Basic column clears the highlight and keeps the images
    // at home.
    void OpenColumn(ToolMenu menu, const OwnedTools& tools);
    // Removes the column and the marks; the menu images go back to their places.
    void HideAllTooLs();
    void HideMarks();
    void PlaceMenuAtHome(int index);
    bool ColumnOpen() const { return !m_tools.empty(); }
    ToolEntry EntryOf(int index) const;

    // Highlights menu image `index` (0: none) and moves the marks to entry `index` (0: none).
    void SelMenu1(int index);
    void ToolSel(int index);
    // Records the entries' rest places.
    void TopLeft2();

    int SelectedMenu() const { return m_selectedMenu; }
    int SelectedTool() const { return m_selectedTool; }
    const std::vector<ControlLabel*>& Tool() const { return m_tools; }

    std::array<ControlLabel*, 6> Menu1{};  // [1..5]
    QLabel* Image3 = nullptr;
    QLabel* Bit = nullptr;
    QLabel* Bit2 = nullptr;
    ControlLabel* Tool0 = nullptr;  // the hidden template Tool(0)

private:
    void MenuHovered(int index);
    void MenuPressed(int index);
    void MenuReleased(int index);
    void ToolHovered(int index);
    void ToolPressed(int index);
    void ToolReleased(int index);

    QWidget* m_playArea;
    std::array<QPixmap, 6> m_menuPicture;
    std::array<QPixmap, 6> m_menuHighlight;
    std::array<QPoint, 6> m_menuHome{};  // twips
    std::vector<ControlLabel*> m_tools;  // Tool(1)..Tool(n): [n - 1]
    std::vector<ToolEntry> m_entries;
    std::vector<QPoint> m_toolHome;      // twips
    int m_selectedMenu = 0;
    int m_selectedTool = 0;
    int m_heldTool = 0;                  // the entry held down (drawn at its pressed place); 0: none
};

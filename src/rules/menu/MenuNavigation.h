// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard selection on the start screen and the main menu, the box each menu item opens, and the
// two decorative squares of the main menu. The selection wraps around its items; the squares walk
// four corners each time the highlight moves.
#pragma once
#include <optional>

// The main menu's six items, top to bottom.
enum class MenuItem { NewAgent = 1, LoadAgent, Options, TopAgents, About, Exit };
constexpr int MenuItemCount = 6;

// The start screen's three choices, top to bottom.
enum class StartChoice { StartGame = 1, HowToPlay, Exit };
constexpr int StartChoiceCount = 3;

// The item below (Down) or above (Up) `item`, wrapping at both ends.
MenuItem NextItem(MenuItem item);
MenuItem PreviousItem(MenuItem item);
StartChoice NextChoice(StartChoice choice);
StartChoice PreviousChoice(StartChoice choice);

// The boxes of the main menu's play area: the welcome box, and one for each item but Exit.
enum class MenuBox { Welcome, NewAgent, LoadAgent, Options, TopAgents, About };

// The box `item` opens; none for Exit, which ends the program.
std::optional<MenuBox> BoxOfItem(MenuItem item);

// The two squares visit four positions, in twips inside the menu's play area.
struct SquarePoint {
    int x = 0;
    int y = 0;

    bool operator==(const SquarePoint&) const = default;
};

struct SquarePositions {
    SquarePoint left;
    SquarePoint right;

    bool operator==(const SquarePositions&) const = default;
};

class SquareWalk {
public:
    // Advances to the next of the four positions (1, 2, 3, 4, 1, ...) and returns it.
    SquarePositions advance();
    SquarePositions current() const;
    int step() const { return m_step; }

private:
    int m_step = 1;
};

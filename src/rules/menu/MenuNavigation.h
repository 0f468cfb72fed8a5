// Keyboard selection and the two decorative squares of the start screen and the main menu. The
// selection wraps around its items; the squares walk four corners each time the highlight moves.
#pragma once

constexpr int MenuItemCount = 6;   // main menu: new agent, load, options, scores, about, exit
constexpr int StartChoiceCount = 3; // start screen: start, how to play, exit

// The next (Down) or previous (Up) of items 1..count, wrapping at both ends.
int NextSelection(int selection, int count);
int PreviousSelection(int selection, int count);

// The squares s1 and s2 visit four positions, in twips inside the menu's play area.
struct SquarePoint {
    int x = 0;
    int y = 0;

    bool operator==(const SquarePoint&) const = default;
};

struct SquarePositions {
    SquarePoint s1;
    SquarePoint s2;

    bool operator==(const SquarePositions&) const = default;
};

class SquareWalk {
public:
    // Advances to the next of the four positions (1, 2, 3, 4, 1, ...) and returns it.
    SquarePositions MoveSquare();
    SquarePositions Current() const;
    int Step() const { return m_step; }

private:
    int m_step = 1;
};

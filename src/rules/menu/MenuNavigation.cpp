// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/menu/MenuNavigation.h"

#include <array>

namespace {

// The next or previous of the numbers 1..count, wrapping at both ends.
int Next(int number, int count)
{
    // Any number at or past `count` wraps to 1: with six menu items, item 6 (Exit) is followed by
    // item 1 (NewAgent).
    return number >= count ? 1 : number + 1;
}

int Previous(int number, int count)
{
    // Any number at or below 1 wraps to `count`: the item above NewAgent (1) is Exit (6), and the
    // choice above StartGame is Exit (3).
    return number <= 1 ? count : number - 1;
}

// Indexed by step - 1, so the walk's steps 1..4 read entries 0..3; in each entry the left and the
// right square share the same y.
constexpr std::array<SquarePositions, 4> SquareSteps{{
    {{4640, 3150}, {5500, 3150}},
    {{4640, 3560}, {5500, 3560}},
    {{4240, 3560}, {5890, 3560}},
    {{4240, 3150}, {5890, 3150}},
}};

} // namespace

MenuItem NextItem(MenuItem item)
{
    // The enums start at 1 to match the 1..count range that Next and Previous work in, so the cast
    // back gives a valid item.
    return static_cast<MenuItem>(Next(static_cast<int>(item), MenuItemCount));
}

MenuItem PreviousItem(MenuItem item)
{
    return static_cast<MenuItem>(Previous(static_cast<int>(item), MenuItemCount));
}

StartChoice NextChoice(StartChoice choice)
{
    return static_cast<StartChoice>(Next(static_cast<int>(choice), StartChoiceCount));
}

StartChoice PreviousChoice(StartChoice choice)
{
    return static_cast<StartChoice>(Previous(static_cast<int>(choice), StartChoiceCount));
}

std::optional<MenuBox> BoxOfItem(MenuItem item)
{
    switch (item) {
    case MenuItem::NewAgent: return MenuBox::NewAgent;
    case MenuItem::LoadAgent: return MenuBox::LoadAgent;
    case MenuItem::Options: return MenuBox::Options;
    case MenuItem::TopAgents: return MenuBox::TopAgents;
    case MenuItem::About: return MenuBox::About;
    case MenuItem::Exit: break;
    }
    return std::nullopt;
}

SquarePositions SquareWalk::advance()
{
    // Worked steps: 4 % 4 + 1 = 1 and 2 % 4 + 1 = 3; the walk starts at 1, so the first advance
    // returns the positions of step 2.
    m_step = m_step % 4 + 1;
    return current();
}

SquarePositions SquareWalk::current() const
{
    // Only advance changes m_step, and it keeps it within 1..4, so the index stays within 0..3.
    return SquareSteps[static_cast<std::size_t>(m_step - 1)];
}

#include "rules/menu/MenuNavigation.h"

#include <array>

int NextSelection(int selection, int count)
{
    return selection >= count ? 1 : selection + 1;
}

int PreviousSelection(int selection, int count)
{
    return selection <= 1 ? count : selection - 1;
}

namespace {

constexpr std::array<SquarePositions, 4> SquareSteps{{
    {{4640, 3150}, {5500, 3150}},
    {{4640, 3560}, {5500, 3560}},
    {{4240, 3560}, {5890, 3560}},
    {{4240, 3150}, {5890, 3150}},
}};

} // namespace

SquarePositions SquareWalk::MoveSquare()
{
    m_step = m_step % 4 + 1;
    return Current();
}

SquarePositions SquareWalk::Current() const
{
    return SquareSteps[static_cast<std::size_t>(m_step - 1)];
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Random.h"

#include <cmath>

double RandomSource::fraction()
{
    // The top 53 bits of a 64-bit draw, scaled: exactly uniform over [0, 1) and never 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

int RandomSource::upTo(int n)
{
    return static_cast<int>(RoundHalfEven(fraction() * n));
}

double RoundHalfEven(double value)
{
    const double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5)
        return whole + 1;
    if (fraction < 0.5)
        return whole;
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1;
}

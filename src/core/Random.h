// SPDX-License-Identifier: GPL-3.0-or-later
// A random stream of the game. The game state holds two: the world's (targets, posts, chat users,
// public files), restarted from the agent's seed (core/WorldSeed.h), and the player's (a cracker's
// token, chat replies, the cracked table's prune window). A test or a tool can seed either.
#pragma once
#include <cstdint>
#include <random>

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = std::random_device{}()) : m_engine(seed) {}

    void seed(std::uint64_t seed) { m_engine.seed(seed); }

    // A uniform real in [0, 1).
    double fraction();

    // fraction() * n rounded to the nearest whole number, halves to even: 0..n, both ends half as
    // likely as each number between them.
    int upTo(int n);

private:
    std::mt19937_64 m_engine;
};

// Nearest whole number, halves to even, as every rounding in the game is unless it says otherwise.
double RoundHalfEven(double value);

// The game's one random source. Every draw of the world (targets, posts, chat users, the cracked
// table's prune window) goes through it, so a test or a tool can seed it and replay a game.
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

// How the mask viewer's hold-to-scroll arrows move the caret of its report. Two timers run while
// an arrow is held: the fine one moves the caret by 12, 8, 4 and 1 characters in turn, the coarse
// one by 20, so a held arrow moves 45 characters for each pair of ticks.
#pragma once
#include <array>

enum class MaskScrollDirection { Up, Down };

inline constexpr std::array<int, 4> FineScrollMoves{12, 8, 4, 1};
inline constexpr int CoarseScrollMove = 20;

// One move of `distance` characters: a move up that would pass the first character is skipped
// (the caret stays), a move down past the end stops at the end. `length` is the text's length.
int MoveMaskCaret(int caret, int length, MaskScrollDirection direction, int distance);

// The fine timer's tick: the four moves one after the other, each skipped or clamped on its own.
int FineScrollTick(int caret, int length, MaskScrollDirection direction);

// The coarse timer's tick.
int CoarseScrollTick(int caret, int length, MaskScrollDirection direction);

// SPDX-License-Identifier: GPL-3.0-or-later
// How the mask viewer's hold-to-scroll arrows move the caret of its report. Two timers run while
// an arrow is held: the fine one moves the caret by 12, 8, 4 and 1 characters in turn, the coarse
// one by 20, so a held arrow moves 45 characters for each pair of ticks.
//
// The report's line breaks are CR LF, two characters each, as the report is built; the text box
// shows each as one line break. The caret moves in the report's characters, so a move across a line
// break costs two, and the box's caret is mapped to and from the report.
#pragma once
#include <array>
#include <span>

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

// The report's length in characters, from the lengths of its lines (without their breaks).
int MaskReportLength(std::span<const int> lineLengths);

// Where the box's caret (`shown`, one character a line break) lies in the report, and back. A report
// position between a CR and its LF shows at the end of its line.
int ReportCaret(int shown, std::span<const int> lineLengths);
int ShownCaret(int report, std::span<const int> lineLengths);

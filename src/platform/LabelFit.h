// SPDX-License-Identifier: GPL-3.0-or-later
// Texts whose length the game does not choose (names, sums, addresses) kept inside their labels.
#pragma once
#include <QLabel>
#include <QString>
#include <initializer_list>

// A text too long for its label ends in "…"; the whole text is then the label's tooltip.
void ShowElided(QLabel* label, const QString& text);

// The text in the game font at the largest of `points` (largest first) at which it fits the
// label's width; the smallest when none does. `bold` as the label's design has it.
void ShowFitted(QLabel* label, const QString& text, std::initializer_list<double> points, bool bold = false);

// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial: eleven short steps that walk a new player through his first crack and login,
// paged with two arrows. Starts at step 1 each time the control center opens; never saved.
#pragma once

constexpr int TutorialSteps = 11;

struct TutorialState {
    int step = 1;
    bool visible = true;  // F2 hides and shows the box; the step stays
};

// The steps' texts and the "Step 5 of 11" counter are the window's (ui/control/ControlTexts), in
// the player's language.

// The arrows to the next and the previous step; each shows only where it leads somewhere.
void NextTutorialStep(TutorialState& tutorial);
void PreviousTutorialStep(TutorialState& tutorial);
inline bool ShowsNextArrow(const TutorialState& tutorial) { return tutorial.step < TutorialSteps; }
inline bool ShowsPreviousArrow(const TutorialState& tutorial) { return tutorial.step > 1; }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/control/Tutorial.h"

// Stops at step 11, so a click on the next arrow at the last step leaves the tutorial there.
void NextTutorialStep(TutorialState& tutorial)
{
    if (tutorial.step < TutorialSteps)
        ++tutorial.step;
}

void PreviousTutorialStep(TutorialState& tutorial)
{
    if (tutorial.step > 1)
        --tutorial.step;
}

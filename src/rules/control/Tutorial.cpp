// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/control/Tutorial.h"

#include <array>

namespace {

const std::array<std::string, TutorialSteps> Texts = {
    "This green window will show you how to crack your first password, and how to access your "
    "first server.\r\n\r\nClick the arrow button to continue.",
    "The first step is to find a target. This is usually done on the news or hacker servers. "
    "Click on the 'Advanced' menu to the left, and select 'News Server'.",
    "Double click on one of the news server messages to open it in a new window.",
    "Now you need to look for an IP address. This will be a number that looks something like "
    "this: 134.23.12. Once you see an IP address, double click on it.",
    "The IP address should have been automatically added to the 'quick list' on the left hand "
    "side of the screen. Now you can close the news server windows to clear up space.",
    "Open 'Password Cracker' from the 'Basic' menu. Click the '>' arrow until the IP address "
    "appears in the text box. Now crack it. Always make sure the tracer doesn't get too low.",
    "If the trace gets low, you are at risk of being caught by the authorities for participating "
    "in illegal activities. Get ready to hit 'disconnect' before it gets to 0.",
    "Once you have a server password, click on the large 'connect' button on the left hand side. "
    "Connect to your target IP address, and enter the password you cracked.",
    "For convenience, the most recent password you have cracked will be displayed just above the "
    "connect button, in dark letters.",
    "When connected, you can steal money, transfer files to your own machine, and more. Your "
    "account number is transfer money to is 482690",
    "Software and hardware upgrades are available from the 'basic' menu.\r\n\r\nGood Luck, Agent.",
};

} // namespace

const std::string& TutorialText(int step)
{
    static const std::string none;
    if (step < 1 || step > TutorialSteps)
        return none;
    return Texts[static_cast<std::size_t>(step - 1)];
}

std::string TutorialCounter(int step)
{
    return "Step " + std::to_string(step) + " of " + std::to_string(TutorialSteps);
}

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

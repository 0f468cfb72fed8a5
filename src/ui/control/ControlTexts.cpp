// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/ControlTexts.h"

#include <QCoreApplication>
#include <array>
#include <string>

#include "core/CommonRules.h"
#include "core/WorldSeed.h"
#include "rules/control/Tutorial.h"

namespace {

// One text per step, index 0 holding step 1. QT_TRANSLATE_NOOP only marks each string for
// extraction under the "Tutorial" context; TutorialStepText translates it at run time under that
// same context, so the two must match. Listing more texts than TutorialSteps fails to compile.
const std::array<const char*, TutorialSteps> TutorialTexts = {
    QT_TRANSLATE_NOOP("Tutorial",
                      "This green window will show you how to crack your first password, and how to access your "
                      "first server.\n\nClick the arrow button to continue."),
    QT_TRANSLATE_NOOP("Tutorial",
                      "The first step is to find a target. This is usually done on the news or hacker servers. "
                      "Click on the 'Advanced' menu to the left, and select 'News Server'."),
    QT_TRANSLATE_NOOP("Tutorial", "Double click on one of the news server messages to open it in a new window."),
    QT_TRANSLATE_NOOP("Tutorial",
                      "Now you need to look for an IP address. This will be a number that looks something like "
                      "this: 134.23.12. Once you see an IP address, double click on it."),
    QT_TRANSLATE_NOOP("Tutorial",
                      "The IP address should have been automatically added to the 'quick list' on the left hand "
                      "side of the screen. Now you can close the news server windows to clear up space."),
    QT_TRANSLATE_NOOP("Tutorial",
                      "Open 'Password Cracker' from the 'Basic' menu. Click the '>' arrow until the IP address "
                      "appears in the text box. Now crack it. Always make sure the tracer doesn't get too low."),
    QT_TRANSLATE_NOOP("Tutorial",
                      "If the trace gets low, you are at risk of being caught by the authorities for participating "
                      "in illegal activities. Get ready to hit 'disconnect' before it gets to 0."),
    QT_TRANSLATE_NOOP("Tutorial",
                      "Once you have a server password, click on the large 'connect' button on the left hand side. "
                      "Connect to your target IP address, and enter the password you cracked."),
    QT_TRANSLATE_NOOP("Tutorial",
                      "For convenience, the most recent password you have cracked will be displayed just above the "
                      "connect button, in dark letters."),
    QT_TRANSLATE_NOOP("Tutorial",
                      "When connected, you can steal money, transfer files to your own machine, and more. Your "
                      "account number is transfer money to is 482690"),
    QT_TRANSLATE_NOOP("Tutorial",
                      "Software and hardware upgrades are available from the 'basic' menu.\n\nGood Luck, Agent."),
};

// The rank titles the rules name (core/CommonRules' RankTitle), listed here for the translation.
[[maybe_unused]] const char* const RankTitles[] = {
    QT_TRANSLATE_NOOP("RankTitle", "Lamer"),        QT_TRANSLATE_NOOP("RankTitle", "Novice"),
    QT_TRANSLATE_NOOP("RankTitle", "Cyberpunk"),    QT_TRANSLATE_NOOP("RankTitle", "Apprentice"),
    QT_TRANSLATE_NOOP("RankTitle", "Intermediate"), QT_TRANSLATE_NOOP("RankTitle", "Hacker"),
    QT_TRANSLATE_NOOP("RankTitle", "Skilled"),      QT_TRANSLATE_NOOP("RankTitle", "Experienced"),
    QT_TRANSLATE_NOOP("RankTitle", "Agent"),        QT_TRANSLATE_NOOP("RankTitle", "Dark Agent"),
    QT_TRANSLATE_NOOP("RankTitle", "Elite"),        QT_TRANSLATE_NOOP("RankTitle", "Elite Hacker"),
    QT_TRANSLATE_NOOP("RankTitle", "Experienced Hacker"), QT_TRANSLATE_NOOP("RankTitle", "Unmatched"),
    QT_TRANSLATE_NOOP("RankTitle", "Elite Agent"),  QT_TRANSLATE_NOOP("RankTitle", "Godlike"),
};

// The tool menu entries the rules name (rules/control/ToolMenus' ToolEntryCaption).
[[maybe_unused]] const char* const ToolEntryCaptions[] = {
    QT_TRANSLATE_NOOP("ToolEntry", "News Server"),   QT_TRANSLATE_NOOP("ToolEntry", "Auto Proxy"),
    QT_TRANSLATE_NOOP("ToolEntry", "Chat Server"),   QT_TRANSLATE_NOOP("ToolEntry", "IP Lookup"),
    QT_TRANSLATE_NOOP("ToolEntry", "Hacker Server"), QT_TRANSLATE_NOOP("ToolEntry", "Basic Lookup"),
    QT_TRANSLATE_NOOP("ToolEntry", "Dark Market"),   QT_TRANSLATE_NOOP("ToolEntry", "File Ripper"),
    QT_TRANSLATE_NOOP("ToolEntry", "Hardware"),      QT_TRANSLATE_NOOP("ToolEntry", "Pass Cracker"),
    QT_TRANSLATE_NOOP("ToolEntry", "Software"),      QT_TRANSLATE_NOOP("ToolEntry", "Dossier"),
    QT_TRANSLATE_NOOP("ToolEntry", "Cancel"),        QT_TRANSLATE_NOOP("ToolEntry", "Exit..."),
    QT_TRANSLATE_NOOP("ToolEntry", "Connect"),       QT_TRANSLATE_NOOP("ToolEntry", "Mask Viewer"),
};

} // namespace

QString TutorialStepText(int step)
{
    // Steps outside 1..TutorialSteps return an empty string instead of reading past the array;
    // step 3 reads TutorialTexts[2].
    if (step < 1 || step > TutorialSteps)
        return {};
    // The lookup key is the English text itself, so editing a text here drops its existing
    // translations until they are redone; with no translation loaded the English comes back.
    return QCoreApplication::translate("Tutorial", TutorialTexts[static_cast<std::size_t>(step - 1)]);
}

QString TutorialCounterText(int step)
{
    // The step is printed as given, without the range check TutorialStepText makes.
    return QCoreApplication::translate("Tutorial", "Step %1 of %2").arg(step).arg(TutorialSteps);
}

QString SecondsText(int seconds)
{
    // One second and many are two messages, so that English reads right without a plural file
    // loaded; the many form is a plural message for languages with more than two forms.
    if (seconds == 1)
        return QCoreApplication::translate("Duration", "1 second");
    // Passing seconds as the count fills %n and lets a loaded translation pick its plural form: 12
    // gives "12 seconds", and 0 also takes this branch as "0 seconds".
    return QCoreApplication::translate("Duration", "%n seconds", nullptr, seconds);
}

QString TraceAnnouncementText(const TraceAnnouncement& announcement)
{
    // Every enumerator returns from its own case; the return after the switch only serves a value
    // outside them.
    switch (announcement.moment) {
    case TraceMoment::Started:
        // The seconds arrive already worded by SecondsText, so the plural is settled in its own
        // message: 45 gives "Trace started: 45 seconds left".
        return QCoreApplication::translate("TraceAnnouncement", "Trace started: %1 left")
            .arg(SecondsText(announcement.seconds));
    case TraceMoment::SecondsLeft:
        return QCoreApplication::translate("TraceAnnouncement", "Trace: %1 left")
            .arg(SecondsText(announcement.seconds));
    case TraceMoment::Lost:
        return QCoreApplication::translate("TraceAnnouncement", "Trace lost");
    case TraceMoment::Caught:
        return QCoreApplication::translate("TraceAnnouncement", "Caught by the trace");
    }
    return {};
}

QString SaveStatusText(SaveStatus status, const QString& fileName)
{
    switch (status) {
    case SaveStatus::None:
        // None yields an empty string, so a caller showing it clears the notice; the file name
        // goes in as passed.
        return {};
    case SaveStatus::Saved:
        return QCoreApplication::translate("SaveNotice", "Game Saved [%1]").arg(fileName);
    case SaveStatus::NotSaved:
        return QCoreApplication::translate("SaveNotice", "Game NOT Saved [%1]").arg(fileName);
    }
    return {};
}

QString RankTitleText(int owned)
{
    // RankTitle's English must match an entry of RankTitles for a translation to be found; that
    // list exists only so the extraction tool sees the titles under the "RankTitle" context. The
    // c_str pointer stays valid to the end of this statement, while the temporary string lives.
    return QCoreApplication::translate("RankTitle", RankTitle(owned).c_str());
}

QString ToolEntryText(ToolEntry entry)
{
    // Works as RankTitleText does, against ToolEntryCaptions and the "ToolEntry" context.
    return QCoreApplication::translate("ToolEntry", ToolEntryCaption(entry));
}

QString DayCaptionText(const GameClock& clock)
{
    // Only the clock's day number is used.
    return QCoreApplication::translate("GameClock", "Day %1").arg(clock.day);
}

QString DailyPaymentHeadingText()
{
    return QCoreApplication::translate("GameClock", "Daily Payment Charged");
}

QString DailyPaymentText()
{
    // The \r\n line breaks are part of the lookup text, so a translation must be keyed on it
    // exactly.
    return QCoreApplication::translate("GameClock",
                                       "$200 has just been TAKEN OUT of your Corvexis Account.\r\n\r\n"
                                       "This cost covers hire of our equipment and operation services.");
}

QString ScoreCardText(const ScoreCard& card)
{
    // Each arg fills the lowest-numbered placeholder left, so the seven calls follow %1..%7 in
    // order; "$%4" puts the dollar sign before the cash, as in "$2345". The contract date and
    // codename come as std::string and are converted first.
    return QCoreApplication::translate("ScoreCard", "Corvexis daily contract %1 (seed %2): agent %3, cash $%4, "
                                                    "servers owned %5, files sold %6, days %7")
        .arg(QString::fromStdString(ContractDateText(card.contractDate)))
        .arg(card.seed)
        .arg(QString::fromStdString(card.codename))
        .arg(card.cash)
        .arg(card.serversOwned)
        .arg(card.filesSold)
        .arg(card.days);
}

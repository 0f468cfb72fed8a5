// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Posts.h"

#include <array>
#include <cassert>
#include <string_view>

#include "world/ServerLists.h"
#include "world/TargetGeneration.h"

namespace {

// A template is its fixed texts with an address between each two of them. The spelling of the
// posts is the posters', mistakes included.
struct PostTemplate {
    int slots;
    int addresses;
    std::array<std::string_view, 3> texts;
};

constexpr std::array<PostTemplate, NewsTemplates> News{{
    {1, 1, {"ADVERTISEMENT from ", " - Are you feeling not quite right? Our employees will make you feel right."}},
    {1, 1, {"News Server Challenge...%%You find - you keep! 1 Server available!%%", ""}},
    {1, 1, {"ADVERTISEMENT from ", " - Bored? Why not have a game at our casino. REAL Money, REAL Prizes, no more rubbish."}},
    {1, 1, {"ADVERTISEMENT from ", " - Error... Transmission cut off.."}},
    {1, 1, {"ADVERTISEMENT from ", " - Need help with your computer? Maybe we can help."}},
    {1, 1, {"ADVERTISEMENT from ", " - We specialize in binary file editing. If you have a file you want modified just contact one of our agents."}},
    {1, 1, {"Post from ", " - Closed Source software is dying and fast. Support our open source database by signing our petition!"}},
    {1, 1, {"Post from ", " - SERVER ERROR - IGNORE THIS MESSAGE..."}},
    {1, 1, {"Hackers have penetrated our system at ", " We are worried we could loose our money, any help would be appreciated."}},
    {1, 2, {"Random Server Announcement - If you are bored check out our two random servers this time around. They are...%", "%", ""}},
    {1, 1, {"Message from ", " - Anyone reading this news?%%I am bored so I decided to post something."}},
    {1, 1, {"", " have been found guilty of stealing sensitive materials off major organisations.%%Feel to steal from them."}},
    {1, 1, {"Vadorid Uvaderi Agents check out this server:%%", ""}},
    // The "0.0.0" names no server: this post makes no target.
    {1, 0, {"Crack into our server and steal our money. Ok now that we have your attention we will give you the IP address of our competitor.%%0.0.0"}},
    {5, 1, {"<HTML><TITLE></TITLE>Error 404</Title><B>Error 404</B><BR><BR>The Requested Page could not be found on this server. Contact your administrator at ", " if you need any help.</html>"}},
    {1, 1, {"We (", ") are working on a major project and are excited at the massive market possibilities. Keep a watch for any future news from us."}},
    {1, 1, {"InterNIC Report: New IP Address Listed%%", ""}},
    {1, 2, {"InterNIC Report: 2 New IP Address's available%%", "%", ""}},
    {1, 1, {"Vadorid Uvaderi Bonus - We have a server for you if you need one check out ", ""}},
    {1, 1, {"Sub6 Keylogger report from ", "%%username: sucns%password: ******%%oksowhatuous%4:15PM%thanks%%4:18PM"}},
    {1, 2, {"URGENT NOTE TO ", "%%I need your help at ", "%%You should know what to do. Everyone else please ignore this message."}},
    {1, 1, {"", " ADVERTISEMENT: Watch out for products from our company to be released soon. They will change the world."}},
    {1, 1, {"Wargames challenge - win big! We are at ", ""}},
    {1, 1, {"Attention all hackers! We have knowledge that this bank - ", " contains large amounts of money. Be quick - as this message was sent to other hackers as well. First come first served."}},
    {1, 1, {"This is a test - If you can hack into us you can keep what money you find! Find us at ", ""}},
    {1, 1, {"Tired of low interest rates? come to ", " and find ridiculously high interest rates."}},
    {1, 1, {"Dont eat beef - eat deer. Brought to you by ", ""}},
    {1, 1, {"If you know who hacked us - let us know at ", ""}},
    {1, 1, {"Don 't eat crap - eat real pies. Brought to you by ", ""}},
    {1, 1, {"Please do not ingnore this plea - help us find who hacked us at ", ""}},
    {1, 1, {"Don 't do drugs! Brought to you by ", ""}},
    {2, 1, {"<HTML><TITLE></TITLE>Error 304</Title><B>Error 304</B><BR><BR>304 Not Modified: Contact admin at ", "</html>"}},
}};

constexpr std::array<PostTemplate, HackerTemplates> Hacker{{
    {1, 1, {"Hacker Challenge%%Show them we can defeat their *LAME* security%%They are at ", ""}},
    {1, 1, {"", " have been found guilty of stealing sensitive materials off major organisations.%%Feel to steal from them."}},
    {1, 2, {"Wargames Challenge...%%You find - you keep! 2 Servers available!%%", "%", ""}},
    {1, 1, {"Can some check if my computer is secure so hackers can't get in?%%", ""}},
    {1, 1, {"Is my PC secure? I think it is - see if you can take my files and crack my password before I trace you at ", ""}},
    // A captured mail session; the address runs straight into the next command, as captured.
    {1, 1, {"telnet mail.harrowgate.net 25%net mailserver @ ", "helo harrowgate.com%rcpt to:mbeckett%mail from:john%data%hi%bye%.%+OK MAIL SENT"}},
    {1, 1, {"Try and crack this beast.%%", ""}},
    {1, 1, {"If you can crack this - you may just be |337%%", ""}},
    {1, 2, {"Hackers Unite%%Take down these servers - they deserve it...%", "%", ""}},
    {1, 1, {"Server Security Check - See how secure we really are.%%You can find us at ", ""}},
    {1, 1, {"STOP TARGETING US!%%Why are we under attack be hackers. We have not done anything, please stop scanning and probing ", ""}},
    {1, 1, {"Anyone know what's up with the server ", "?"}},
    {1, 1, {"Can anyone h4x0r ", " for me?%%I need the password."}},
    {1, 1, {"Who is good enough to get into ", "%%Not me that's for sure ;)"}},
    {1, 1, {"Hacker Random Server Posting%%Try this one...%", ""}},
    {1, 1, {"Some Lame Server for you hackers to try if you are bored: ", ""}},
    {1, 1, {"...[?]..%%Fatal System Error in x&H0080FFFF&%", ""}},
    {1, 1, {"Why do you constantly steal money? Don't you care about the people you are stealing from?%%Posted from: ", ""}},
    {1, 1, {"Does anyone even visit this server anymore. Seems like its been online forever. Who is the administrator anyway?%%Posted from: ", ""}},
    {1, 1, {"Server testing...%%Cool posting really works. I feel so lame... ;(%%Posted from: ", ""}},
    {1, 1, {"<HTML><TITLE></TITLE>Error 404</Title><B>Error 404</B><BR><BR>The Requested Page could not be found on this server. Contact your administrator at ", " if you need any help.</html>"}},
    {1, 1, {"<HTML><TITLE></TITLE>Error 304</Title><B>Error 304</B><BR><BR>304 Not Modified: Contact admin at ", "</html>"}},
}};

constexpr int CountSlots(const auto& templates)
{
    int slots = 0;
    for (const PostTemplate& entry : templates)
        slots += entry.slots;
    return slots;
}
static_assert(CountSlots(News) == NewsSlots);
static_assert(CountSlots(Hacker) == HackerTemplates);

std::string Body(const PostTemplate& entry, const AddressSource& nextAddress)
{
    std::string body(entry.texts[0]);
    for (int i = 1; i <= entry.addresses; ++i) {
        body += nextAddress();
        body += entry.texts[static_cast<std::size_t>(i)];
    }
    return body;
}

} // namespace

std::string PostTimeStamp(const GameClock& clock)
{
    return "Day " + std::to_string(clock.day) + " (" + std::to_string(clock.hour) + (clock.pm ? " PM)" : " AM)");
}

int NewsTemplateForSlot(int slot)
{
    assert(slot >= 1 && slot <= NewsSlots);
    for (int number = 1; number <= NewsTemplates; ++number) {
        slot -= News[static_cast<std::size_t>(number - 1)].slots;
        if (slot <= 0)
            return number;
    }
    return NewsTemplates;
}

std::string NewsPostBody(int templateNumber, const AddressSource& nextAddress)
{
    assert(templateNumber >= 1 && templateNumber <= NewsTemplates);
    return Body(News[static_cast<std::size_t>(templateNumber - 1)], nextAddress);
}

std::string HackerPostBody(int templateNumber, const AddressSource& nextAddress)
{
    assert(templateNumber >= 1 && templateNumber <= HackerTemplates);
    return Body(Hacker[static_cast<std::size_t>(templateNumber - 1)], nextAddress);
}

void MakeNewsPost(GameState& state)
{
    const std::string stamp = PostTimeStamp(state.clock);
    const int slot = 1 + static_cast<int>(NewsSlots * state.worldRandom.fraction());
    const std::string body = NewsPostBody(NewsTemplateForSlot(slot), [&state] { return MakeTarget(state); });
    AddToServerList(state, stamp + " " + body, ServerListKind::News);
}

void MakeHackerPost(GameState& state)
{
    const std::string stamp = PostTimeStamp(state.clock);
    const int number = 1 + static_cast<int>(HackerTemplates * state.worldRandom.fraction());
    const std::string body = HackerPostBody(number, [&state] { return MakeTarget(state); });
    AddToServerList(state, stamp + " " + body, ServerListKind::Hacker);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Posts.h"

#include <cassert>
#include <string_view>

#include "world/PostTemplates.h"
#include "world/ServerLists.h"
#include "world/TargetGeneration.h"

namespace {

// Alternates the texts with calls to nextAddress: texts[0], then one address and texts[i] for each
// i up to the entry's address count. An entry with 0 addresses yields texts[0] alone and never
// calls nextAddress, so the news template that names no server makes no target.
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

std::string PostTimeStamp(const GameClock& clock, TextLanguage language)
{
    // The hour keeps its AM or PM in German too: the game's clock is a twelve-hour clock.
    const char* day = language == TextLanguage::German ? "Tag " : "Day ";
    return day + std::to_string(clock.day) + " (" + std::to_string(clock.hour) + (clock.pm ? " PM)" : " AM)");
}

int NewsTemplateForSlot(int slot)
{
    assert(slot >= 1 && slot <= NewsSlots);
    const NewsTemplateTable& news = NewsTemplatesIn(TextLanguage::English);  // both languages share the slots
    for (int number = 1; number <= NewsTemplates; ++number) {
        // Subtracts each template's slots until the remainder reaches zero. For example, slot 15
        // is 1 after templates 1 to 14, and template 15's five slots take it to -4, so slots 15 to
        // 19 give 15 and slot 20 gives 16. Templates 1 to 31 hold 35 slots, so slots 36 and 37
        // give 32.
        slot -= news[static_cast<std::size_t>(number - 1)].slots;
        if (slot <= 0)
            return number;
    }
    // Reached only when the slots sum to less than the slot drawn, which the static_asserts on the
    // tables rule out.
    return NewsTemplates;
}

std::string NewsPostBody(int templateNumber, const AddressSource& nextAddress, TextLanguage language)
{
    assert(templateNumber >= 1 && templateNumber <= NewsTemplates);
    return Body(NewsTemplatesIn(language)[static_cast<std::size_t>(templateNumber - 1)], nextAddress);
}

std::string HackerPostBody(int templateNumber, const AddressSource& nextAddress, TextLanguage language)
{
    assert(templateNumber >= 1 && templateNumber <= HackerTemplates);
    return Body(HackerTemplatesIn(language)[static_cast<std::size_t>(templateNumber - 1)], nextAddress);
}

void MakeNewsPost(GameState& state)
{
    const std::string stamp = PostTimeStamp(state.clock, state.language);
    // The cast truncates: a fraction of 0.5 gives 1 + 18 = 19, which is template 15.
    const int slot = 1 + static_cast<int>(NewsSlots * state.worldRandom.fraction());
    // The stamp is taken before any target is made. The lambda holds state by reference and runs
    // once per address, so MakeTarget is called zero, one or two times, in reading order.
    const std::string body = NewsPostBody(NewsTemplateForSlot(slot), [&state] { return MakeTarget(state); }, state.language);
    AddToServerList(state, stamp + " " + body, ServerListKind::News);
}

void MakeHackerPost(GameState& state)
{
    const std::string stamp = PostTimeStamp(state.clock, state.language);
    // Hacker templates hold one slot each, so the drawn number is the template number with no slot
    // walk.
    const int number = 1 + static_cast<int>(HackerTemplates * state.worldRandom.fraction());
    const std::string body = HackerPostBody(number, [&state] { return MakeTarget(state); }, state.language);
    AddToServerList(state, stamp + " " + body, ServerListKind::Hacker);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/control/QuickList.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "core/Text.h"

namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The part of an entry that decides equality; compared and hashed case-blind, so no lower-cased
// copy is ever made.
std::string_view KeyPart(std::string_view entry)
{
    return entry.substr(0, QuickListKeyLength);
}

bool CaseBlindEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// Eight characters at once with A-Z turned into a-z and every other byte (bytes 128 and up too)
// left as it is, as LowerAscii does one at a time. In each byte, adding to its low seven bits
// sets the top bit from 'A' on and again from past 'Z' on; the two differ only for capitals.
std::uint64_t LowerEight(std::uint64_t bytes)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t tops = ones * 0x80;
    const std::uint64_t low7 = bytes & ~tops;
    const std::uint64_t fromA = low7 + ones * (0x80 - 'A');
    const std::uint64_t pastZ = low7 + ones * (0x80 - 'Z' - 1);
    const std::uint64_t capitals = (fromA ^ pastZ) & ~bytes & tops;
    return bytes | (capitals >> 2);  // 0x80 >> 2 is the 0x20 between a capital and its small letter
}

std::uint64_t Mix(std::uint64_t hash)
{
    hash ^= hash >> 32;
    hash *= 0xd6e8feb86659fd93ull;
    return hash ^ (hash >> 32);
}

std::uint64_t Load8(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    return word;
}

std::uint64_t Load4(const char* bytes)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, 4);
    return word;
}

// Equal for keys that CaseBlindEqual finds equal. A key is read eight characters at a time, as a
// byte-by-byte hash costs more than everything else the clean-up does: whole words, then the last
// eight characters (overlapping the word before); a shorter key as two overlapping halves or, up
// to three characters, as its first, middle and last. All fixed-size loads, so no call is made.
std::uint64_t CaseBlindHash(std::string_view key)
{
    const char* bytes = key.data();
    const std::size_t size = key.size();
    std::uint64_t hash = size;
    if (size >= 8) {
        for (std::size_t pos = 0; pos + 8 < size; pos += 8)
            hash = Mix(hash ^ LowerEight(Load8(bytes + pos)));
        hash = Mix(hash ^ LowerEight(Load8(bytes + size - 8)));
    } else if (size >= 4) {
        hash = Mix(hash ^ LowerEight(Load4(bytes) << 32 | Load4(bytes + size - 4)));
    } else if (size > 0) {
        const auto byte = [bytes](std::size_t pos) { return std::uint64_t{static_cast<unsigned char>(bytes[pos])}; };
        hash = Mix(hash ^ LowerEight(byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1)));
    }
    return hash;
}

// The keys met so far, as the positions of their entries in one list, in an open-addressing table
// of at least twice as many slots as entries: one allocation for the whole clean-up, where a node
// per key costs most of the time at a thousand entries. A slot holds the entry's position plus one
// (0 for a free slot) and the upper half of its key's hash, so most slots are passed over without
// looking at the entry.
class KeySeen {
public:
    explicit KeySeen(std::size_t entries)
    {
        std::size_t size = 16;
        while (size < 2 * entries)
            size *= 2;
        m_slots.assign(size, 0);
    }

    // True when no earlier entry has the key of list[index]; the key is then remembered. The
    // entries must not move while the table is in use.
    bool Insert(const QuickList& list, std::size_t index)
    {
        const std::string_view key = KeyPart(list[index]);
        const std::uint64_t hash = CaseBlindHash(key);
        const std::uint64_t tag = hash >> 32;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
            const std::uint64_t held = m_slots[slot];
            if (held == 0) {
                m_slots[slot] = tag << 32 | (index + 1);
                return true;
            }
            if (held >> 32 == tag && CaseBlindEqual(KeyPart(list[(held & 0xffffffffu) - 1]), key))
                return false;
        }
    }

private:
    std::vector<std::uint64_t> m_slots;
};

// As TrimView(entry).empty(), looking no further than the first character of most entries.
bool IsBlank(std::string_view entry)
{
    return entry.empty() || (entry[0] == ' ' && entry.find_first_not_of(' ') == std::string_view::npos);
}

} // namespace

bool SameQuickListEntry(std::string_view a, std::string_view b)
{
    return CaseBlindEqual(KeyPart(a), KeyPart(b));
}

void AddToQuickList(QuickList& list, std::string_view text)
{
    list.push_back(Trim(text));
    CleanUpQuickList(list);
}

void CleanUpQuickList(QuickList& list)
{
    // The first entry of each key survives; a later equal one is blanked and every blank entry then
    // goes. One pass with a table of the keys seen gives the same list as comparing every pair.
    // A blank entry's key counts as seen too (99 blanks, then text, is the key of a blank entry).
    // Nothing moves until every decision is made, as the table refers to entries by position. A
    // list that is already clean, the usual case when an entry is added, is left untouched.
    KeySeen seen(list.size());
    std::vector<bool> keep;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const bool kept = seen.Insert(list, i) && !IsBlank(list[i]);
        if (!kept && keep.empty())
            keep.assign(list.size(), true);
        if (!keep.empty())
            keep[i] = kept;
    }
    if (keep.empty())
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (keep[i]) {
            if (kept != i)
                list[kept] = std::move(list[i]);
            ++kept;
        }
    list.resize(kept);
}

std::optional<std::string> TypedEntry(std::string_view typed)
{
    const std::string text = Trim(typed);
    if (text.empty())
        return std::nullopt;
    return text + " ?";
}

int RemoveQuickListEntry(QuickList& list, int selected)
{
    if (selected >= 0 && static_cast<std::size_t>(selected) < list.size())
        list.erase(list.begin() + selected);
    return list.empty() ? -1 : 0;
}

void RestoreQuickList(GameState& state)
{
    state.quickList.clear();
    for (const std::string& entry : state.savedQuickList)
        if (!TrimView(entry).empty())
            AddToQuickList(state.quickList, entry);
}

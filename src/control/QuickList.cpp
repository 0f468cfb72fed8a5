#include "control/QuickList.h"

#include <optional>

#include <unordered_set>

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

struct CaseBlindHash {
    std::size_t operator()(std::string_view key) const
    {
        std::size_t hash = 14695981039346656037ull;  // FNV-1a
        for (char c : key) {
            hash ^= static_cast<unsigned char>(LowerAscii(c));
            hash *= 1099511628211ull;
        }
        return hash;
    }
};

struct CaseBlindEqual {
    bool operator()(std::string_view a, std::string_view b) const
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (LowerAscii(a[i]) != LowerAscii(b[i]))
                return false;
        return true;
    }
};

} // namespace

bool SameQuickListEntry(std::string_view a, std::string_view b)
{
    return CaseBlindEqual{}(KeyPart(a), KeyPart(b));
}

void zAdD(QuickList& list, std::string_view text)
{
    list.push_back(Trim(text));
    kIlLdUpEdAtA(list);
}

void kIlLdUpEdAtA(QuickList& list)
{
    // The first entry of each key survives; a later equal one is blanked and every blank entry then
    // goes. One pass with a set of the keys seen gives the same list as comparing every pair.
    // The views point into the entries, which do not move until every decision is made.
    std::unordered_set<std::string_view, CaseBlindHash, CaseBlindEqual> seen;
    seen.reserve(list.size());
    std::vector<bool> keep(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        keep[i] = seen.insert(KeyPart(list[i])).second && !TrimView(list[i]).empty();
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

int DelListItem(QuickList& list, int selected)
{
    if (selected >= 0 && static_cast<std::size_t>(selected) < list.size())
        list.erase(list.begin() + selected);
    return list.empty() ? -1 : 0;
}

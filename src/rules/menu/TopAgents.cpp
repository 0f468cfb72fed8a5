// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/menu/TopAgents.h"

#include "core/Text.h"
#include "core/WorldSeed.h"
#include "persist/AgentFields.h"
#include "persist/AtomicFile.h"
#include "persist/LineCodec.h"
#include "persist/SavedAgents.h"

namespace fs = std::filesystem;

std::string GroupThousands(std::string_view number)
{
    const bool negative = !number.empty() && number.front() == '-';
    const std::string_view digits = negative ? number.substr(1) : number;
    const std::size_t length = digits.size();
    // Four to nine digits are grouped; longer numbers are shown as they are.
    constexpr std::size_t FewestGrouped = 4;
    constexpr std::size_t MostGrouped = 9;
    constexpr std::size_t GroupDigits = 3;
    if (length < FewestGrouped || length > MostGrouped)
        return std::string(number);

    std::string grouped = negative ? "-" : "";
    for (std::size_t place = 0; place < length; ++place) {
        const std::size_t left = length - place;  // digits from here to the end
        if (place > 0 && left % GroupDigits == 0)
            grouped += ',';
        grouped += digits[place];
    }
    return grouped;
}

namespace {

// The first decoded line that holds `key` anywhere, without as many characters as the key has:
// the value, when the line starts with the key. Empty when no line holds the key.
std::optional<std::string> ValueAfterKey(const fs::path& file, std::string_view key)
{
    const FileText text = ReadWholeFile(file);
    if (!text.opened)
        return std::nullopt;
    for (const std::string& raw : SplitLines(text.bytes)) {
        const std::string line = DecodeLine(raw);
        if (line.find(key) != std::string::npos)
            return line.size() > key.size() ? line.substr(key.size()) : std::string();
    }
    return std::nullopt;
}

// Both keys read here are six characters long: a key found inside a line rather than at its start
// gives the text from the line's seventh character on, whatever that is.
static_assert(AgentKey::Cash.size() == AgentKey::Codename.size());

} // namespace

std::int32_t ReadAgentCash(const fs::path& savedDir, const std::string& fileName)
{
    const auto value = ValueAfterKey(savedDir / fileName, AgentKey::Cash);
    return value ? LeadingNumber(*value).value_or(0) : 0;
}

std::string ReadAgentCodename(const fs::path& savedDir, const std::string& fileName)
{
    return ValueAfterKey(savedDir / fileName, AgentKey::Codename).value_or(std::string());
}

std::int32_t ReadAgentContractDate(const fs::path& savedDir, const std::string& fileName)
{
    const FileText text = ReadWholeFile(savedDir / fileName);
    if (!text.opened)
        return 0;
    for (const std::string& raw : SplitLines(text.bytes)) {
        const std::string line = DecodeLine(raw);
        if (StartsWith(line, AgentKey::ContractDate))
            return LeadingNumber(std::string_view(line).substr(AgentKey::ContractDate.size())).value_or(0);
    }
    return 0;
}

namespace {

// The rows of the files given, highest cash first; equal cash keeps their order. `name` gives a
// row's name from the codename and the file.
template <typename Name>
std::vector<ScoreRow> SortedRows(const fs::path& savedDir, const std::vector<std::string>& files, Name name)
{
    struct Entry {
        std::string name;
        std::int32_t cash;
    };
    std::vector<Entry> entries;
    for (const std::string& file : files) {
        // A file that names no agent (unreadable, or not an agent file at all) is left out
        // rather than listed as a nameless row.
        const std::string codename = ReadAgentCodename(savedDir, file);
        if (Trim(codename).empty())
            continue;
        const std::int32_t cash = ReadAgentCash(savedDir, file);
        // The first row whose cash is below this one: equal cash goes below those listed.
        auto at = entries.begin();
        while (at != entries.end() && at->cash >= cash)
            ++at;
        entries.insert(at, Entry{name(codename, file), cash});
    }

    std::vector<ScoreRow> rows;
    rows.reserve(entries.size());
    for (const Entry& entry : entries)
        rows.push_back(ScoreRow{entry.name, GroupThousands(std::to_string(entry.cash))});
    return rows;
}

} // namespace

std::vector<ScoreRow> LoadTopAgents(const fs::path& savedDir)
{
    std::vector<std::string> files = ListAgentFiles(savedDir);
    std::erase_if(files, [&savedDir](const std::string& file) { return ReadAgentContractDate(savedDir, file) != 0; });
    if (files.size() > static_cast<std::size_t>(TopAgentFiles))
        files.resize(TopAgentFiles);
    return SortedRows(savedDir, files, [](const std::string& codename, const std::string&) { return codename; });
}

std::vector<ScoreRow> LoadTopContracts(const fs::path& savedDir)
{
    std::vector<std::string> files = ListAgentFiles(savedDir);
    std::erase_if(files, [&savedDir](const std::string& file) { return ReadAgentContractDate(savedDir, file) == 0; });
    std::vector<ScoreRow> rows = SortedRows(savedDir, files, [&savedDir](const std::string& codename, const std::string& file) {
        return codename + "  " + ContractDateText(ReadAgentContractDate(savedDir, file));
    });
    if (rows.size() > static_cast<std::size_t>(TopAgentFiles))
        rows.resize(TopAgentFiles);
    return rows;
}

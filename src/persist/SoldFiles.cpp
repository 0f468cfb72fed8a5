#include "persist/SoldFiles.h"

#include <cmath>
#include <fstream>

#include "core/Text.h"
#include "persist/AgentFile.h"
#include "persist/AgentPaths.h"
#include "persist/AtomicFile.h"
#include "persist/LineCodec.h"

namespace {

constexpr std::string_view SoldKey = "soldfile:";

std::string SoldName(std::string_view name)
{
    return ToLowerAscii(Trim(name));
}

} // namespace

std::string CleanListEntry(std::string_view entry)
{
    std::string cleaned;
    cleaned.reserve(entry.size());
    for (char c : entry)
        if (c != '*' && c != '?')
            cleaned += c;
    return Trim(cleaned);
}

void RecordSoldFile(GameState& state, std::string_view name)
{
    const std::filesystem::path path = AgentFilePath(state, SoldFilesExtension);
    if (path.empty())
        return;
    std::ofstream list(path, std::ios::binary | std::ios::app);
    if (!list) {
        // The list's folder is missing: make it by saving the agent; this sale stays unrecorded.
        MakeSavedFolderAndSave(state);
        return;
    }
    std::string bytes;
    AppendEncodedLine(bytes, std::string(SoldKey) + SoldName(name));
    list << bytes;
}

std::int16_t OfferPrice(const GameState& state, std::string_view name, std::int16_t price)
{
    const std::string wanted = SoldName(name);
    const std::filesystem::path path = AgentFilePath(state, SoldFilesExtension);
    if (path.empty())
        return price;
    const FileText file = ReadWholeFile(path);
    for (const std::string& raw : SplitLines(file.bytes)) {
        const std::string line = DecodeLine(raw);
        if (StartsWith(line, SoldKey) && SoldName(std::string_view(line).substr(SoldKey.size())) == wanted) {
            // The whole part rounds down, so a negative price stays below zero too.
            return static_cast<std::int16_t>(std::floor(price / 2.0) + 1);
        }
    }
    return price;
}

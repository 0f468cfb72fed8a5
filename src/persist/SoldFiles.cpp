// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/SoldFiles.h"

#include <cmath>
#include <system_error>

#include "core/Text.h"
#include "persist/AgentFile.h"
#include "persist/AgentPaths.h"
#include "persist/LineCodec.h"
#include "persist/LineFile.h"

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

FileResult RecordSoldFile(GameState& state, std::string_view name, const ChunkWriter& writer)
{
    const std::filesystem::path path = AgentFilePath(state, SoldFilesExtension);
    if (path.empty())
        return UnusableCodenameFailure(state);
    std::error_code ec;
    if (!std::filesystem::is_directory(state.paths.savedDir, ec)) {
        // The list's folder is missing: it is made by saving the agent, as it always was.
        if (FileResult saved = MakeSavedFolderAndSave(state); !saved)
            return saved;
    }
    // The lines already there are kept as they are, one a line; one that a crash of an older game
    // cut short becomes a line of its own instead of running into the new one.
    std::string bytes;
    ReadFileLines(path, [&bytes](const FileLine& line) {
        if (line.kind == LineKind::TooLong)
            return;
        bytes += line.raw;
        bytes += LineEnd;
    });
    AppendEncodedLine(bytes, std::string(SoldKey) + SoldName(name));
    return writer ? ReplaceFileAtomically(path, bytes, writer) : ReplaceFileAtomically(path, bytes);
}

int CountSoldFiles(const GameState& state)
{
    const std::filesystem::path path = AgentFilePath(state, SoldFilesExtension);
    if (path.empty())
        return 0;
    int count = 0;
    std::string line;
    ReadFileLines(path, [&](const FileLine& raw) {
        if (raw.kind != LineKind::Whole)
            return;
        DecodeLineInto(line, raw.raw);
        if (StartsWith(line, SoldKey))
            ++count;
    });
    return count;
}

std::int16_t OfferPrice(const GameState& state, std::string_view name, std::int16_t price)
{
    const std::string wanted = SoldName(name);
    const std::filesystem::path path = AgentFilePath(state, SoldFilesExtension);
    if (path.empty())
        return price;
    bool soldBefore = false;
    std::string line;
    ReadFileLines(path, [&](const FileLine& raw) {
        if (soldBefore || raw.kind == LineKind::TooLong)
            return;
        DecodeLineInto(line, raw.raw);
        soldBefore = StartsWith(line, SoldKey) && SoldName(std::string_view(line).substr(SoldKey.size())) == wanted;
    });
    // The whole part rounds down, so a negative price stays below zero too.
    if (soldBefore)
        return static_cast<std::int16_t>(std::floor(price / 2.0) + 1);
    return price;
}

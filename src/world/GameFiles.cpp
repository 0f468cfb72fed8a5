// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/GameFiles.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <system_error>

#include "core/FolderListing.h"
#include "core/Text.h"

namespace fs = std::filesystem;

namespace {

// The file in `language`'s set, the English one where that set has no copy.
bool OpenGameFile(const GamePaths& paths, std::string_view name, TextLanguage language, std::ifstream& in)
{
    // The name is checked before any path is built from it.
    if (!IsGameFileName(name))
        return false;
    const fs::path path = paths.assetFileIn(language, std::string(GamePaths::GameFilesFolder) + "/" + std::string(name));
    std::error_code ec;
    // The error_code form keeps a failed check from throwing; a failure simply counts as no file.
    if (!fs::is_regular_file(path, ec))
        return false;
    in.open(path, std::ios::binary);
    return static_cast<bool>(in);
}

bool IsItemBlank(char c)
{
    // Only space and tab count as blanks; other whitespace stays in an item.
    return c == ' ' || c == '\t';
}

// Splits one line into its list items and appends each, with CR LF, to `text`.
void AppendItems(std::string_view line, std::string& text)
{
    // For the line a, "b,c" x ,d this appends a, b,c and d, each with CR LF, and the x after the
    // quote is dropped. An unquoted item keeps its trailing blanks, an empty line gives one empty
    // item, and a trailing comma gives an empty last item.
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsItemBlank(line[pos]))
            ++pos;
        std::string_view item;
        std::size_t next = std::string_view::npos;  // where the item after a comma starts
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) {
                // An unclosed quote makes the rest of the line the last item.
                item = line.substr(pos + 1);
            } else {
                item = line.substr(pos + 1, close - pos - 1);
                // Anything between the closing quote and the next comma is dropped.
                if (const std::size_t comma = line.find(',', close + 1); comma != std::string_view::npos)
                    next = comma + 1;
            }
        } else {
            const std::size_t comma = line.find(',', pos);
            item = line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
            if (comma != std::string_view::npos)
                next = comma + 1;
        }
        text += item;
        text += "\r\n";
        if (next == std::string_view::npos)
            return;
        pos = next;
    }
}

} // namespace

std::vector<std::string> ListGameFiles(const GamePaths& paths)
{
    return ListFolderFiles(paths.filesDir().string());
}

std::string PickServerFile(GameState& state)
{
    const std::vector<std::string>& names = state.gameFiles.files(state.paths.filesDir());
    if (names.empty())
        return {};
    // With 4 names, a fraction of 0.6 gives 2.4 and index 2; the min keeps a fraction of 1 on the
    // last name.
    const auto index = static_cast<std::size_t>(state.worldRandom.fraction() * static_cast<double>(names.size()));
    return names[std::min(index, names.size() - 1)];
}

bool IsGameFileName(std::string_view name)
{
    // The explicit length 2 puts the NUL into the set; a plain literal would end before it.
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::int16_t ReadFilePrice(const GamePaths& paths, std::string_view name)
{
    std::ifstream in;
    std::string line;
    if (!OpenGameFile(paths, name, TextLanguage::English, in) || !ReadTextLine(in, line))
        return 0;
    const std::optional<std::int32_t> price = LeadingNumber(line);
    // The range is checked before the narrowing cast, so an out-of-range price becomes 0 rather
    // than wrapping.
    if (!price || *price < std::numeric_limits<std::int16_t>::min()
        || *price > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(*price);
}

std::string ReadFileText(const GamePaths& paths, std::string_view name, TextLanguage language)
{
    std::ifstream in;
    std::string line;
    // The first line, the price, is read and discarded, so a file with only that line gives empty
    // text.
    if (!OpenGameFile(paths, name, language, in) || !ReadTextLine(in, line))
        return {};
    std::string text;
    while (ReadTextLine(in, line))
        AppendItems(line, text);
    return text;
}

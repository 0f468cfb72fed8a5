// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GamePaths.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* AssetFolder = "id";
constexpr const char* HelpPage = "support.html";
constexpr const char* SavedFolder = "saved";
constexpr const char* GameFolder = "corvexis";  // under the user's data and state folders and <prefix>/share
constexpr const char* HomeVariable = "CORVEXIS_HOME";

bool IsDir(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The game's folder in an XDG base folder: the one its variable names, or `fallback` under the
// home folder.
fs::path UserBaseDir(const char* variable, const char* fallback)
{
    if (const char* xdg = std::getenv(variable); xdg && *xdg)
        return fs::path(xdg) / GameFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / fallback / GameFolder;
    return fs::current_path() / GameFolder;
}

// True when `dir` lies inside `tree`, both compared as the file system resolves them.
bool IsInside(const fs::path& dir, const fs::path& tree)
{
    std::error_code ec;
    const fs::path inner = fs::weakly_canonical(dir, ec);
    const fs::path outer = ec ? fs::path() : fs::weakly_canonical(tree, ec);
    if (ec || outer.empty())
        return false;
    auto part = inner.begin();
    for (const fs::path& step : outer) {
        if (step.empty())
            continue;  // the empty last step of a path ending in a separator
        if (part == inner.end() || *part != step)
            return false;
        ++part;
    }
    return true;
}

} // namespace

GamePaths GamePaths::inFolder(const fs::path& home)
{
    return GamePaths{home / AssetFolder, home / HelpPage, home / SavedFolder};
}

fs::path GamePaths::assetFileIn(TextLanguage language, const std::string& relative) const
{
    if (language == TextLanguage::German) {
        std::error_code ec;
        if (fs::path german = assetDir / GermanFolder / relative; fs::is_regular_file(german, ec))
            return german;
    }
    return assetFile(relative);
}

fs::path GamePaths::helpPageIn(TextLanguage language) const
{
    if (language == TextLanguage::German) {
        fs::path german = helpPage;
        german.replace_extension(".de" + helpPage.extension().string());
        std::error_code ec;
        if (fs::is_regular_file(german, ec))
            return german;
    }
    return helpPage;
}

GameDataSearch GamePaths::find(const std::string& homeArgument, const fs::path& programDir)
{
    std::string home = homeArgument;
    if (home.empty())
        if (const char* env = std::getenv(HomeVariable); env && *env)
            home = env;

    // An installed game keeps its data in <prefix>/share/corvexis beside <prefix>/bin, wherever
    // the prefix was chosen at install time; the configured prefix comes after it. The build's
    // staging folder is for the programs of the build tree alone: a copy of the program taken
    // elsewhere must not quietly play from the build it was made in.
    GameDataSearch search;
    if (!home.empty())
        search.searched.push_back(home);
    if (!programDir.empty()) {
        search.searched.push_back(programDir);
        search.searched.push_back(programDir.parent_path() / "share" / GameFolder);
    }
    search.searched.push_back(CORVEXIS_INSTALL_DATA_DIR);
    if (!programDir.empty() && IsInside(programDir, CORVEXIS_BUILD_DIR))
        search.searched.push_back(CORVEXIS_BUILD_STAGE_DIR);

    fs::path assetRoot = search.searched.front();
    for (const fs::path& candidate : search.searched) {
        if (IsDir(candidate / AssetFolder)) {
            assetRoot = candidate;
            search.found = true;
            break;
        }
    }
    const fs::path savedDir = home.empty() ? UserBaseDir("XDG_DATA_HOME", ".local/share") / SavedFolder
                                           : fs::path(home) / SavedFolder;
    search.paths = GamePaths{assetRoot / AssetFolder, assetRoot / HelpPage, savedDir};
    return search;
}

GamePaths GamePaths::resolve(const std::string& homeArgument, const fs::path& programDir)
{
    return find(homeArgument, programDir).paths;
}

std::string GameDataSearch::notFoundMessage() const
{
    std::string message = "game data not found in: ";
    for (std::size_t i = 0; i < searched.size(); ++i)
        message += (i ? ", " : "") + searched[i].string();
    return message;
}

fs::path ProgramDir()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path GameLogDir()
{
    return UserBaseDir("XDG_STATE_HOME", ".local/state");
}

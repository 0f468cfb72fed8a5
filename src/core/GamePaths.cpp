#include "core/GamePaths.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* AssetFolder = "id";
constexpr const char* HelpPage = "support.html";
constexpr const char* SavedFolder = "saved";
constexpr const char* GameFolder = "corvexis";  // under the user's data folder and <prefix>/share
constexpr const char* HomeVariable = "CORVEXIS_HOME";

bool IsDir(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The first folder of the candidates that holds an `id` folder; the first candidate otherwise.
fs::path FindAssetRoot(std::initializer_list<fs::path> candidates)
{
    for (const fs::path& candidate : candidates)
        if (!candidate.empty() && IsDir(candidate / AssetFolder))
            return candidate;
    return *candidates.begin();
}

fs::path UserDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / GameFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / GameFolder;
    return fs::current_path() / GameFolder;
}

} // namespace

GamePaths GamePaths::inFolder(const fs::path& home)
{
    return GamePaths{home / AssetFolder, home / HelpPage, home / SavedFolder};
}

GamePaths GamePaths::resolve(const std::string& homeArgument, const fs::path& programDir)
{
    std::string home = homeArgument;
    if (home.empty())
        if (const char* env = std::getenv(HomeVariable); env && *env)
            home = env;

    // An installed game keeps its data in <prefix>/share/corvexis beside <prefix>/bin, wherever
    // the prefix was chosen at install time; the configured prefix and the build's staging folder
    // come after it.
    const fs::path installed = programDir.empty() ? fs::path() : programDir.parent_path() / "share" / GameFolder;
    const fs::path assetRoot = home.empty()
        ? FindAssetRoot({programDir, installed, fs::path(CORVEXIS_INSTALL_DATA_DIR), fs::path(CORVEXIS_BUILD_STAGE_DIR)})
        : FindAssetRoot({fs::path(home), programDir, installed, fs::path(CORVEXIS_INSTALL_DATA_DIR),
                         fs::path(CORVEXIS_BUILD_STAGE_DIR)});
    const fs::path savedDir = home.empty() ? UserDataDir() / SavedFolder : fs::path(home) / SavedFolder;
    return GamePaths{assetRoot / AssetFolder, assetRoot / HelpPage, savedDir};
}

fs::path ProgramDir()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

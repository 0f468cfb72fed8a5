// Where the game reads its assets (`id`, `support.html`) and writes its agents (`saved`).
// A game folder given by `--home DIR` or CORVEXIS_HOME holds `saved` and may hold its own `id`;
// otherwise agents go to the per-user data folder and assets come from beside the program.
#pragma once
#include <filesystem>
#include <string>

struct GamePaths {
    std::filesystem::path assetDir;  // the `id` folder
    std::filesystem::path helpPage;  // support.html
    std::filesystem::path savedDir;  // agent, mask and sold-files lists

    // Paths under `home` alone: `home/id`, `home/support.html`, `home/saved`.
    static GamePaths inFolder(const std::filesystem::path& home);

    // Resolves the folders for a run of the program. `homeArgument` is the value of --home
    // (empty when not given); `programDir` is the folder of the executable.
    static GamePaths resolve(const std::string& homeArgument, const std::filesystem::path& programDir);

    std::filesystem::path assetFile(const std::string& relative) const { return assetDir / relative; }
    std::filesystem::path filesDir() const { return assetDir / GameFilesFolder; }

    static constexpr const char* GameFilesFolder = "files";
};

// The folder of the running executable, from /proc/self/exe; empty when it cannot be read.
std::filesystem::path ProgramDir();

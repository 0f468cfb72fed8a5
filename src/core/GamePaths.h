// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game reads its assets (`id`, `support.html`) and writes its agents (`saved`).
// The German set of the world's texts lives in `id/de`, laid out as `id` itself (`id/de/files/...`,
// `id/de/x-10.imz`), and the German handbook is `support.de.html` beside `support.html`; what the
// German set lacks is read from the English one.
// A game folder given by `--home DIR` or CORVEXIS_HOME holds `saved` and may hold its own `id`;
// otherwise agents go to the per-user data folder and assets come from beside the program.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/TextLanguage.h"

struct GameDataSearch;

struct GamePaths {
    std::filesystem::path assetDir;  // the `id` folder
    std::filesystem::path helpPage;  // support.html
    std::filesystem::path savedDir;  // agent, mask and sold-files lists

    // Paths under `home` alone: `home/id`, `home/support.html`, `home/saved`.
    static GamePaths inFolder(const std::filesystem::path& home);

    // Looks for the game's data for a run of the program. `homeArgument` is the value of --home
    // (empty when not given); `programDir` is the folder of the executable. The places, in order:
    // the game folder, the program's own folder, an installation's share folder beside its bin
    // folder, the share folder of the prefix the build was configured for, and, for a program that
    // runs inside the build tree only, the build's staging folder.
    static GameDataSearch find(const std::string& homeArgument, const std::filesystem::path& programDir);
    // The paths find() gives, found or not (for the command-line helpers).
    static GamePaths resolve(const std::string& homeArgument, const std::filesystem::path& programDir);

    std::filesystem::path assetFile(const std::string& relative) const { return assetDir / relative; }
    std::filesystem::path filesDir() const { return assetDir / GameFilesFolder; }

    // The asset `relative` in `language`: the German set's copy when it holds one, else the
    // English file (which may be missing too: the caller reads it as it reads any asset).
    std::filesystem::path assetFileIn(TextLanguage language, const std::string& relative) const;
    // The handbook in `language`: `support.de.html` beside helpPage when it is there, else helpPage.
    std::filesystem::path helpPageIn(TextLanguage language) const;

    static constexpr const char* GameFilesFolder = "files";
    static constexpr const char* GermanFolder = "de";
};

// What GamePaths::find found. When no place holds an `id` folder the paths point into the first.
struct GameDataSearch {
    GamePaths paths;
    bool found = false;
    std::vector<std::filesystem::path> searched;  // the places looked at for an `id` folder, in order

    // "game data not found in: A, B, C"
    std::string notFoundMessage() const;
};

// The folder of the running executable, from /proc/self/exe; empty when it cannot be read.
std::filesystem::path ProgramDir();

// The folder of the game's log: $XDG_STATE_HOME/corvexis, normally ~/.local/state/corvexis.
std::filesystem::path GameLogDir();

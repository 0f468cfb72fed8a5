// SPDX-License-Identifier: GPL-3.0-or-later
// The agent files of the `saved` folder as the main menu lists and deletes them. An agent is
// `<codename>.mlk`, with its mask file `.msk`, sold-files list `.mls` and the folder of its previous
// save, `.previous`, beside it (older games kept that save as `.mlk.bak` and `.msk.bak`).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Creates the folder when it is missing; false when it is still not a folder afterwards.
bool EnsureSavedFolder(const std::filesystem::path& savedDir);

// The names of the regular files ending in ".mlk", in list order: case-blind by name, then by
// bytes. A missing folder gives an empty list.
std::vector<std::string> ListAgentFiles(const std::filesystem::path& savedDir);

// Removes `fileName` and the ".msk" and ".mls" files of the same codename (the name without its
// final ".mlk"), the kept copies of the previous save and the temporary files of interrupted
// saves; files that do not exist are skipped. A name that is not a plain ".mlk" file name
// in the folder removes nothing. Returns how many files were removed. The caller makes sure no
// game plays the agent (its lock).
int DeleteAgentFiles(const std::filesystem::path& savedDir, const std::string& fileName);

// SPDX-License-Identifier: GPL-3.0-or-later
// A game folder in a fresh temporary directory, removed at the end of the test, and a game state
// whose paths point into it. Tests never touch the player's own files.
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/GameState.h"

class TempHome {
public:
    TempHome()
    {
        std::random_device device;
        m_dir = std::filesystem::temp_directory_path()
            / ("corvexis-test-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(m_dir / "saved");
    }
    ~TempHome()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }
    GamePaths paths() const { return GamePaths::inFolder(m_dir); }

    void write(const std::filesystem::path& relative, const std::string& bytes) const
    {
        std::filesystem::create_directories((m_dir / relative).parent_path());
        std::ofstream(m_dir / relative, std::ios::binary) << bytes;
    }

    std::string read(const std::filesystem::path& relative) const
    {
        std::ifstream in(m_dir / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_dir;
};

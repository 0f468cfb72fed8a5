// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's view of the saved folder: which files it lists, in what order, and what a
// delete removes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "persist/SavedAgents.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder under the system temporary directory, named with a random number,
// and TearDown removes it whole, so files from one test never show up in the listing of another.
class MenuSavedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("corvexis-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Only the name matters to the functions under test, so a one-byte body is enough.
    void Touch(const std::string& name) { std::ofstream(m_dir / name) << "x"; }
    bool Exists(const std::string& name) const { return fs::exists(m_dir / name); }

    fs::path m_dir;
};

} // namespace

TEST_F(MenuSavedFiles, ListsOnlyAgentFilesCaseBlindByName)
{
    // The names cover every way a file could look almost like an agent file: case twins, companion
    // extensions, a backup suffix, a bare extension with no codename, and an upper-case extension.
    for (const char* name : {"zed.mlk", "Bob.mlk", "alice.mlk", "bob.mlk", "alice.msk", "x.mls",
                             "old.mlk.bak", ".mlk", "upper.MLK"})
        Touch(name);
    // A directory whose name ends in .mlk must not be listed as an agent.
    fs::create_directory(m_dir / "folder.mlk");

    // Only regular files ending in lower-case ".mlk" with a non-empty codename survive, ordered
    // without regard to case: "alice" comes before "Bob", which comes before "zed". Where two
    // names tie case-blind, "Bob.mlk" is expected ahead of "bob.mlk".
    EXPECT_EQ(ListAgentFiles(m_dir),
              (std::vector<std::string>{"alice.mlk", "Bob.mlk", "bob.mlk", "zed.mlk"}));
    // A missing folder yields an empty list and no failure.
    EXPECT_TRUE(ListAgentFiles(m_dir / "absent").empty());
}

TEST_F(MenuSavedFiles, DeleteTakesTheCompanionsOfThatCodenameOnly)
{
    for (const char* name : {"a.b.mlk", "a.b.msk", "a.b.mls", "a.mlk", "a.msk", "a.mls"})
        Touch(name);

    // The codename is "a.b", found by dropping only the final ".mlk". Its three companions (.mlk,
    // .msk, .mls) go, and the count is 3. The files of codename "a" stay, which shows the name is
    // not cut at its first dot.
    EXPECT_EQ(DeleteAgentFiles(m_dir, "a.b.mlk"), 3);
    EXPECT_FALSE(Exists("a.b.mlk"));
    EXPECT_FALSE(Exists("a.b.msk"));
    EXPECT_FALSE(Exists("a.b.mls"));
    EXPECT_TRUE(Exists("a.mlk"));
    EXPECT_TRUE(Exists("a.msk"));
    EXPECT_TRUE(Exists("a.mls"));
}

TEST_F(MenuSavedFiles, DeleteSkipsMissingCompanionsAndRefusesOtherNames)
{
    Touch("solo.mlk");
    EXPECT_EQ(DeleteAgentFiles(m_dir, "solo.mlk"), 1);
    // The count covers only files actually removed, so a second delete of the same agent returns
    // 0.
    EXPECT_EQ(DeleteAgentFiles(m_dir, "solo.mlk"), 0);

    fs::create_directories(m_dir / "sub");
    std::ofstream(m_dir / "sub" / "x.mlk") << "x";
    Touch("keep.msk");
    // A name with a folder part, a step to the parent folder, a non-agent extension, a bare
    // extension or an empty name deletes nothing.
    for (const char* name : {"sub/x.mlk", "../x.mlk", "keep.msk", ".mlk", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DeleteAgentFiles(m_dir, name), 0);
    }
    EXPECT_TRUE(fs::exists(m_dir / "sub" / "x.mlk"));
    EXPECT_TRUE(Exists("keep.msk"));
}

TEST_F(MenuSavedFiles, EnsureSavedFolderCreatesNestedFoldersAndAcceptsExisting)
{
    EXPECT_TRUE(EnsureSavedFolder(m_dir / "deep" / "saved"));
    EXPECT_TRUE(fs::is_directory(m_dir / "deep" / "saved"));
    // A folder that already exists counts as success. A regular file standing at the path gives
    // false.
    EXPECT_TRUE(EnsureSavedFolder(m_dir / "deep" / "saved"));
    Touch("plain");
    EXPECT_FALSE(EnsureSavedFolder(m_dir / "plain"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The file browser's offer and pick, and the ripper's memory: what it takes, stores and shows.
#include <gtest/gtest.h>

#include "rules/tools/FileTools.h"

namespace {

// Builds a server whose first file name is padded with blanks, so the tests show that names are
// reported trimmed; the file count is whatever the case needs.
ServerRecord WithFiles(int fileCount, std::string file1 = " plans.txt ", std::string file2 = "memo.txt")
{
    return ServerRecord{"10.1.1.1", "h.com", "p", 0, std::move(file1), std::move(file2), fileCount, 30};
}

// Returns a state whose browser is open on a two-file server, with both entries on offer and
// nothing picked.
GameState BrowsingTwoFiles()
{
    GameState state;
    OpenFileBrowser(state.fileBrowser, WithFiles(2));
    return state;
}

} // namespace

// An entry is shown only when it is on offer and lies within the server's file count. With a count
// of 1, the second entry is never shown even while it is on offer. A count of 0 shows nothing, and
// a count of 3 shows only the first entry, with status None. The names come back trimmed whether
// or not they are shown.
TEST(FileBrowser, LayoutFollowsTheFilesStillOnOffer)
{
    struct Case {
        int fileCount;
        bool firstOnOffer;
        bool secondOnOffer;
        bool firstShown;
        bool secondShown;
        FileBrowserStatus status;
    };
    const Case cases[] = {
        {1, true, true, true, false, FileBrowserStatus::OneFile},
        {1, false, true, false, false, FileBrowserStatus::OneFileRipped},
        {2, true, true, true, true, FileBrowserStatus::TwoFiles},
        {2, false, true, false, true, FileBrowserStatus::OneOfTwoRipped},
        {2, true, false, true, false, FileBrowserStatus::OneOfTwoRipped},
        {2, false, false, false, false, FileBrowserStatus::BothRipped},
        {0, true, true, false, false, FileBrowserStatus::NoFiles},
        {3, true, true, true, false, FileBrowserStatus::None},  // a damaged count: the first entry, no status
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        FileBrowserState browser;
        OpenFileBrowser(browser, WithFiles(c.fileCount));
        browser.first.onOffer = c.firstOnOffer;
        browser.second.onOffer = c.secondOnOffer;
        const FileBrowserView view = LayOutFileBrowser(browser);
        EXPECT_EQ(view.firstShown, c.firstShown);
        EXPECT_EQ(view.secondShown, c.secondShown);
        EXPECT_EQ(view.status, c.status);
        EXPECT_EQ(view.firstName, "plans.txt");
        EXPECT_EQ(view.secondName, "memo.txt");
    }
}

TEST(FileBrowser, OpeningAgainOffersBothFilesAndForgetsThePick)
{
    GameState state = BrowsingTwoFiles();
    // The pick and the sale below change the browser's state, so reopening has something to reset.
    PickFile(state, FileEntry::Second);
    EXPECT_TRUE(MarkFileSold(state.fileBrowser, "memo.txt"));
    OpenFileBrowser(state.fileBrowser, WithFiles(2));
    EXPECT_TRUE(state.fileBrowser.first.onOffer && state.fileBrowser.second.onOffer);
    EXPECT_EQ(state.fileBrowser.picked, FileEntry::None);
}

// MarkFileSold compares trimmed, case-blind names. A match takes the entry off offer and drops the
// pick; no match leaves the pick in place. A blank name matches no entry.
TEST(FileBrowser, ASaleTakesTheMatchingEntriesOffAndDropsThePick)
{
    const struct {
        const char* sold;
        bool matched;
        bool firstOnOffer;
        bool secondOnOffer;
    } cases[] = {
        {"  PLANS.txt", true, false, true},  // trimmed and case-blind
        {"memo.txt", true, true, false},
        {"other.txt", false, true, true},
        {"  ", false, true, true},           // an empty name matches no empty entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sold);
        GameState state = BrowsingTwoFiles();
        PickFile(state, FileEntry::First);
        EXPECT_EQ(MarkFileSold(state.fileBrowser, c.sold), c.matched);
        EXPECT_EQ(state.fileBrowser.first.onOffer, c.firstOnOffer);
        EXPECT_EQ(state.fileBrowser.second.onOffer, c.secondOnOffer);
        EXPECT_EQ(state.fileBrowser.picked, c.matched ? FileEntry::None : FileEntry::First);
    }
    // The sale marks every entry that matches, not only the first.
    GameState same = BrowsingTwoFiles();
    same.fileBrowser.second.name = "plans.txt";  // both entries named alike both go
    EXPECT_TRUE(MarkFileSold(same.fileBrowser, "plans.txt"));
    EXPECT_FALSE(same.fileBrowser.first.onOffer || same.fileBrowser.second.onOffer);
}

// Picking a file empties the ripper: the held file and its stored flag are cleared, and the picked
// name is taken from the second entry.
TEST(FileBrowser, TheSecondEntryPicksTheSecondFile)
{
    GameState state = BrowsingTwoFiles();
    state.agent.heldFile = "older.txt";
    state.ripper.stored = true;
    EXPECT_EQ(PickFile(state, FileEntry::Second).status, FileBrowserStatus::SecondPicked);
    EXPECT_EQ(state.agent.pickedFile, "memo.txt");
    EXPECT_EQ(state.agent.heldFile, "");
    EXPECT_FALSE(state.ripper.stored);
    EXPECT_EQ(state.fileBrowser.picked, FileEntry::Second);
}

// TakePickedFile moves the pick into the held file only when the held file is empty or blanks. A
// real held file stays put, stored or not. ShowRipper reports Empty, Holding or Stored from the
// held file and the stored flag.
TEST(FileRipper, TakesAPickOnlyWhenItHoldsNothing)
{
    struct Case {
        const char* name;
        const char* held;
        const char* picked;
        bool stored;
        bool took;
        const char* heldAfter;
        RipperDisplay display;
        const char* shown;
    };
    const Case cases[] = {
        {"nothing at all", "", "", false, false, "", RipperDisplay::Empty, ""},
        {"a pick", "", "plans.txt", false, true, "plans.txt", RipperDisplay::Holding, "plans.txt"},
        {"blanks held", "  ", "plans.txt", false, true, "plans.txt", RipperDisplay::Holding, "plans.txt"},
        {"held, no pick", "memo.txt", "", false, false, "memo.txt", RipperDisplay::Holding, "memo.txt"},
        {"held beside a pick", "memo.txt", "plans.txt", false, false, "memo.txt", RipperDisplay::Holding,
         "memo.txt"},
        {"stored beside a pick", "memo.txt", "plans.txt", true, false, "memo.txt", RipperDisplay::Stored,
         "memo.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        state.agent.heldFile = c.held;
        state.agent.pickedFile = c.picked;
        state.ripper.stored = c.stored;
        EXPECT_EQ(TakePickedFile(state), c.took);
        EXPECT_EQ(state.agent.heldFile, c.heldAfter);
        const RipperView view = ShowRipper(state);
        EXPECT_EQ(view.display, c.display);
        EXPECT_EQ(view.file, c.shown);
    }
}

TEST(FileRipper, PickTakeStoreDisconnectAndANewPick)
{
    GameState state = BrowsingTwoFiles();

    EXPECT_EQ(PickFile(state, FileEntry::First).status, FileBrowserStatus::FirstPicked);
    EXPECT_EQ(state.agent.pickedFile, "plans.txt");
    EXPECT_EQ(state.fileBrowser.picked, FileEntry::First);
    EXPECT_TRUE(TakePickedFile(state));
    // Storing sets the flag that the dark market's offer depends on.
    StoreHeldFile(state);
    EXPECT_EQ(ShowRipper(state).display, RipperDisplay::Stored);

    // Dropping the pick (a press on the browser's background, or the browser closing on a
    // disconnect) keeps the stored file.
    EXPECT_EQ(PickFile(state, FileEntry::None).status, FileBrowserStatus::TwoFiles);
    EXPECT_EQ(state.agent.pickedFile, "");
    EXPECT_FALSE(TakePickedFile(state));
    EXPECT_EQ(ShowRipper(state).display, RipperDisplay::Stored);
    EXPECT_EQ(state.agent.heldFile, "plans.txt");

    // A new pick empties the ripper's memory, stored or not; it takes the pick unstored.
    EXPECT_EQ(PickFile(state, FileEntry::Second).status, FileBrowserStatus::SecondPicked);
    EXPECT_EQ(state.agent.heldFile, "");
    EXPECT_FALSE(state.ripper.stored);
    EXPECT_EQ(ShowRipper(state).display, RipperDisplay::Empty);
    EXPECT_TRUE(TakePickedFile(state));
    EXPECT_EQ(ShowRipper(state).display, RipperDisplay::Holding);
    EXPECT_EQ(ShowRipper(state).file, "memo.txt");

    // The same file picked again must be stored again.
    StoreHeldFile(state);
    // Picking again clears the stored flag, so after taking the same file the ripper is only
    // Holding it.
    PickFile(state, FileEntry::Second);
    TakePickedFile(state);
    EXPECT_EQ(ShowRipper(state).display, RipperDisplay::Holding);
}

// A held name of blanks counts as nothing held, so storing leaves the flag unset and the ripper
// shows Empty.
TEST(FileRipper, StoringWithNothingHeldStoresNothing)
{
    GameState state;
    state.agent.heldFile.assign(2, ' ');  // blanks only
    StoreHeldFile(state);
    EXPECT_FALSE(state.ripper.stored);
    EXPECT_EQ(ShowRipper(state).display, RipperDisplay::Empty);
}

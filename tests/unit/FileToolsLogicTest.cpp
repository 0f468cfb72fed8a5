#include <gtest/gtest.h>

#include "rules/tools/FileTools.h"

namespace {

FileBrowserState Browser(int fileCount, std::string file1 = " plans.txt ", std::string file2 = "memo.txt")
{
    FileBrowserState browser;
    browser.server = ServerRecord{"10.1.1.1", "h.com", "p", 0, std::move(file1), std::move(file2),
                                  fileCount, 30};
    return browser;
}

} // namespace

TEST(FileBrowser, LayoutFollowsTheFilesStillOnOffer)
{
    struct Case {
        int fileCount;
        bool gone1;
        bool gone2;
        bool f1Visible;
        bool f2Visible;
        const char* status;
    };
    const Case cases[] = {
        {1, true, true, true, false, "1 File"},
        {1, false, true, false, false, "1 File (File Already Ripped)"},
        {2, true, true, true, true, "2 Files"},
        {2, false, true, false, true, "2 Files (One Already Ripped)"},
        {2, true, false, true, false, "2 Files (One Already Ripped)"},
        {2, false, false, false, false, "2 Files (Both Files Ripped)"},
        {0, true, true, false, false, "No Files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        FileBrowserState browser = Browser(c.fileCount);
        browser.gone1 = c.gone1;
        browser.gone2 = c.gone2;
        const FileBrowserView view = InitSet(browser);
        EXPECT_EQ(view.f1Visible, c.f1Visible);
        EXPECT_EQ(view.f2Visible, c.f2Visible);
        EXPECT_EQ(view.status, c.status);
        EXPECT_EQ(view.f1Caption, "plans.txt");
        EXPECT_EQ(view.f2Caption, "memo.txt");
    }
}

TEST(FileTools, PickCopyDisconnectAndANewPick)
{
    AgentState agent;
    FileBrowserState browser = Browser(2);
    FileRipperState ripper;

    ChEcKFiLe(ripper, agent);
    EXPECT_EQ(ripper.display, RipperDisplay::Empty);
    EXPECT_EQ(ripper.theFile, "No File Selected");

    EXPECT_EQ(SelFile(browser, agent, 1).status, "File #1 Selected");
    EXPECT_EQ(agent.pickedFile, "plans.txt");
    EXPECT_EQ(agent.heldFile, "");
    ChEcKFiLe(ripper, agent);
    EXPECT_EQ(ripper.display, RipperDisplay::Holding);
    EXPECT_EQ(ripper.theFile, "plans.txt");
    EXPECT_EQ(agent.heldFile, "plans.txt");

    CopyFile(ripper, agent);
    EXPECT_EQ(ripper.display, RipperDisplay::Stored);
    ChEcKFiLe(ripper, agent);
    EXPECT_EQ(ripper.display, RipperDisplay::Stored);

    // Dropping the pick (a press on the browser's background) keeps the ripper's file.
    EXPECT_EQ(SelFile(browser, agent, 0).status, "2 Files");
    EXPECT_EQ(agent.pickedFile, "");
    ChEcKFiLe(ripper, agent);
    EXPECT_EQ(ripper.display, RipperDisplay::Stored);
    EXPECT_EQ(agent.heldFile, "plans.txt");

    // A disconnect closes the browser, which empties gfile: the ripper still holds its file.
    agent.pickedFile.clear();
    ChEcKFiLe(ripper, agent);
    EXPECT_EQ(ripper.display, RipperDisplay::Stored);
    EXPECT_EQ(ripper.theFile, "plans.txt");

    // A new pick on another server replaces the held file and hides the notices.
    FileBrowserState other = Browser(1, "codes.txt", "");
    EXPECT_EQ(SelFile(other, agent, 1).status, "File #1 Selected");
    EXPECT_EQ(agent.heldFile, "");
    ChEcKFiLe(ripper, agent);
    EXPECT_EQ(ripper.display, RipperDisplay::Holding);
    EXPECT_EQ(ripper.theFile, "codes.txt");
    EXPECT_EQ(agent.heldFile, "codes.txt");

    // A sale empties both fields: back to nothing at the next check.
    agent.pickedFile.clear();
    agent.heldFile.clear();
    ChEcKFiLe(ripper, agent);
    EXPECT_EQ(ripper.display, RipperDisplay::Empty);
    EXPECT_EQ(ripper.theFile, "No File Selected");
}

TEST(FileTools, TheSecondEntryPicksTheSecondFile)
{
    AgentState agent;
    agent.heldFile = "older.txt";
    FileBrowserState browser = Browser(2);
    EXPECT_EQ(SelFile(browser, agent, 2).status, "File #2 Selected");
    EXPECT_EQ(agent.pickedFile, "memo.txt");
    EXPECT_EQ(agent.heldFile, "");
    EXPECT_EQ(browser.picked, 2);
}

TEST(FileTools, CopyWithNothingShownHoldsNothing)
{
    AgentState agent;
    FileRipperState ripper;
    CopyFile(ripper, agent);
    EXPECT_EQ(agent.heldFile, "");
    EXPECT_EQ(ripper.display, RipperDisplay::Empty);
}

#include "rules/tools/FileTools.h"

#include "core/Text.h"

FileBrowserView InitSet(const FileBrowserState& browser)
{
    FileBrowserView view;
    const int n = browser.server.fileCount;
    view.f1Caption = Trim(browser.server.file1);
    view.f2Caption = Trim(browser.server.file2);
    if (n <= 0) {
        view.status = "No Files";
        return view;
    }
    view.f1Visible = browser.gone1;
    if (n == 1) {
        view.status = "1 File";
        if (!browser.gone1)
            view.status += " (File Already Ripped)";
    } else if (n == 2) {
        view.f2Visible = browser.gone2;
        view.status = "2 Files";
        const int onOffer = (browser.gone1 ? 1 : 0) + (browser.gone2 ? 1 : 0);
        if (onOffer == 0)
            view.status += " (Both Files Ripped)";
        else if (onOffer == 1)
            view.status += " (One Already Ripped)";
    }
    return view;
}

FileBrowserView SelFile(FileBrowserState& browser, AgentState& agent, int index)
{
    FileBrowserView view = InitSet(browser);
    if (index == 1 || index == 2) {
        browser.picked = index;
        agent.pickedFile = index == 1 ? view.f1Caption : view.f2Caption;
        agent.heldFile.clear();
        view.status = index == 1 ? "File #1 Selected" : "File #2 Selected";
        return view;
    }
    browser.picked = 0;
    agent.pickedFile.clear();
    return view;
}

bool MarkFileSold(FileBrowserState& browser, FileBrowserView& view, std::string_view soldFile)
{
    const std::string sold = ToLowerAscii(Trim(soldFile));
    if (sold.empty())
        return false;
    bool matched = false;
    if (ToLowerAscii(view.f1Caption) == sold) {
        view.f1Visible = false;
        browser.gone1 = false;
        matched = true;
    }
    if (ToLowerAscii(view.f2Caption) == sold) {
        view.f2Visible = false;
        browser.gone2 = false;
        matched = true;
    }
    if (matched)
        browser.picked = 0;
    return matched;
}

void ChEcKFiLe(FileRipperState& ripper, AgentState& agent)
{
    if (!Trim(agent.heldFile).empty())
        return;
    if (Trim(agent.pickedFile).empty()) {
        ripper.display = RipperDisplay::Empty;
        ripper.theFile = "No File Selected";
        return;
    }
    ripper.display = RipperDisplay::Holding;
    ripper.theFile = agent.pickedFile;
    agent.heldFile = agent.pickedFile;
}

void CopyFile(FileRipperState& ripper, AgentState& agent)
{
    if (ripper.display == RipperDisplay::Empty)  // no button is shown then
        return;
    agent.heldFile = ripper.theFile;
    ripper.display = RipperDisplay::Stored;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/tools/FileTools.h"

#include "core/Text.h"
#include "rules/game/CareerLog.h"

void OpenFileBrowser(FileBrowserState& browser, const ServerRecord& server)
{
    // Assigning a fresh value drops whatever the previous server left: the pick and both entries'
    // flags return to their defaults before the new names are set.
    browser = FileBrowserState{};
    browser.fileCount = server.fileCount;
    browser.first.name = Trim(server.file1);
    browser.second.name = Trim(server.file2);
}

FileBrowserView LayOutFileBrowser(const FileBrowserState& browser)
{
    FileBrowserView view;
    // The count comes from the server record, not from the names. A count of 1 shows only the
    // first entry even when a second name is set. A count above 2 leaves the status None and the
    // second entry hidden.
    const int count = browser.fileCount;
    view.firstName = browser.first.name;
    view.secondName = browser.second.name;
    if (count <= 0) {
        view.status = FileBrowserStatus::NoFiles;
        return view;
    }
    // Once the server has a file, the first entry is shown exactly while it is on offer.
    view.firstShown = browser.first.onOffer;
    if (count == 1) {
        view.status = browser.first.onOffer ? FileBrowserStatus::OneFile : FileBrowserStatus::OneFileRipped;
    } else if (count == 2) {
        view.secondShown = browser.second.onOffer;
        // Example: first ripped and second on offer gives 0 + 1 = 1, so OneOfTwoRipped.
        const int onOffer = (browser.first.onOffer ? 1 : 0) + (browser.second.onOffer ? 1 : 0);
        view.status = onOffer == 2   ? FileBrowserStatus::TwoFiles
                      : onOffer == 1 ? FileBrowserStatus::OneOfTwoRipped
                                     : FileBrowserStatus::BothRipped;
    }
    return view;
}

FileBrowserView PickFile(GameState& state, FileEntry entry)
{
    FileBrowserState& browser = state.fileBrowser;
    // The layout is taken before the pick is recorded, so the names and shown flags are the
    // browser's as it stood; a pick then replaces only the status line.
    FileBrowserView view = LayOutFileBrowser(browser);
    browser.picked = entry;
    if (entry == FileEntry::None) {
        state.agent.pickedFile.clear();
        return view;
    }
    const bool first = entry == FileEntry::First;
    state.agent.pickedFile = first ? view.firstName : view.secondName;
    state.agent.heldFile.clear();
    state.ripper.stored = false;
    view.status = first ? FileBrowserStatus::FirstPicked : FileBrowserStatus::SecondPicked;
    return view;
}

bool MarkFileSold(FileBrowserState& browser, std::string_view soldFile)
{
    // The sold name is trimmed and lower-cased once. Entry names were trimmed when the browser
    // opened, so they are only lower-cased here.
    const std::string sold = ToLowerAscii(Trim(soldFile));
    // A blank sale matches nothing, so entries with blank names are never marked.
    if (sold.empty())
        return false;
    bool matched = false;
    // Both entries are checked without stopping at the first match, so two entries with the same
    // name both leave the offer.
    for (BrowserFile* file : {&browser.first, &browser.second}) {
        if (ToLowerAscii(file->name) == sold) {
            file->onOffer = false;
            matched = true;
        }
    }
    if (matched)
        browser.picked = FileEntry::None;
    return matched;
}

RipperView ShowRipper(const GameState& state)
{
    RipperView view;
    // A held name of only blanks counts as no file.
    if (TrimView(state.agent.heldFile).empty())
        return view;
    view.display = state.ripper.stored ? RipperDisplay::Stored : RipperDisplay::Holding;
    view.file = state.agent.heldFile;
    return view;
}

bool TakePickedFile(GameState& state)
{
    AgentState& agent = state.agent;
    if (!TrimView(agent.heldFile).empty() || TrimView(agent.pickedFile).empty())
        return false;
    agent.heldFile = agent.pickedFile;
    state.ripper.stored = false;
    return true;
}

void StoreHeldFile(GameState& state)
{
    // The stored flag guards the rip log: a second click on the same held file records no second
    // rip.
    if (TrimView(state.agent.heldFile).empty() || state.ripper.stored)
        return;
    state.ripper.stored = true;
    NoteRip(state, state.agent.heldFile);
}

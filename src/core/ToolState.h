// SPDX-License-Identifier: GPL-3.0-or-later
// What the hacking tools keep in the game state: the password crack under way, and what the file
// browser, the file ripper and the dark market share. Their windows draw from it, so a window may
// close and open again without losing it, and one tool changes it for another to see. Plain
// values: the rules in rules/tools and rules/economy work on them. Nothing here is saved, and a
// game starts with all of it empty.
#pragma once
#include <array>
#include <cstddef>
#include <string>

// ---- The password crack ---------------------------------------------------------------------------

constexpr int PasswordPositions = 8;

enum class CrackOutcome {
    Searching,  // under way, or not started
    Complete,   // all eight letters found
    Failed,     // a position holds no letter a..z
    Cancelled,  // the player stopped it, or closed the cracker
};

// What the eight letters show and where the search stands.
struct CrackProgress {
    int position = 1;  // 1..8
    int letter = 1;    // the next letter to try, 1..26 (A = 1)
    std::array<char, PasswordPositions> shown{};  // capital letter or '?', [0] is position 1
    std::array<bool, PasswordPositions> found{};
    CrackOutcome outcome = CrackOutcome::Searching;

    CrackProgress() { shown.fill('?'); }

    char Shown(int pos) const { return shown[static_cast<std::size_t>(pos - 1)]; }
    bool Found(int pos) const { return found[static_cast<std::size_t>(pos - 1)]; }
};

// ---- The file browser -----------------------------------------------------------------------------

enum class FileEntry { None, First, Second };

struct BrowserFile {
    std::string name;     // trimmed
    bool onOffer = true;  // false once the file was sold on the dark market
};

// The files of the connected server as the browser took them when it opened, and the one picked.
// A sale on the dark market takes the sold file off the offer; the browser offers both again each
// time it opens.
struct FileBrowserState {
    int fileCount = 0;  // as the server record says; a damaged record may say anything
    BrowserFile first;
    BrowserFile second;
    FileEntry picked = FileEntry::None;
};

// ---- The file ripper ------------------------------------------------------------------------------

// The ripper's memory beside `AgentState::heldFile`, the held file's name: whether the player
// stored that file with the copy button. Only a stored file is sold on the dark market, with the
// ripper window open or not. Not saved: a held file loaded from a save shows with its copy button
// and is stored again with one click.
struct RipperState {
    bool stored = false;
};

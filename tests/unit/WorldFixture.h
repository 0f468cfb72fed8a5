// SPDX-License-Identifier: GPL-3.0-or-later
// A game folder with a word list and game files written by the test, and a seeded game state
// whose paths point into it. The coded word list makes every generated word traceable: line n
// holds the four letters of n in base 26 ("aaab" is line 1), so a host name or password tells
// exactly which two lines it was made of.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameState.h"
#include "TempHome.h"
#include "world/WordList.h"

inline std::string CodedWord(int line)
{
    std::string word(4, 'a');
    for (int i = 3; i >= 0; --i, line /= 26)
        word[static_cast<std::size_t>(i)] = static_cast<char>('a' + line % 26);
    return word;
}

inline int CodedLine(const std::string& word)
{
    int line = 0;
    for (char c : word)
        line = line * 26 + (c - 'a');
    return line;
}

class WorldFixture : public ::testing::Test {
protected:
    WorldFixture()
    {
        state.paths = home.paths();
        state.worldRandom.seed(20240601);
        state.agent.cash = 2000;
    }

    void writeWords(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        home.write("id/x-09.imz", text);
        // The kept copy is checked by size and modification time; a rewrite of the same size
        // within one tick of the file clock would go unseen, so drop it.
        state.wordList.forget();
    }

    // Lines 1..count hold CodedWord(line).
    void writeCodedWords(int count)
    {
        std::vector<std::string> lines;
        for (int line = 1; line <= count; ++line)
            lines.push_back(CodedWord(line));
        writeWords(lines);
    }

    void writeGameFile(const std::string& name, const std::string& bytes) const
    {
        home.write("id/files/" + name, bytes);
    }

    TempHome home;
    GameState state;
};

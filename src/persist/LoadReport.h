// SPDX-License-Identifier: GPL-3.0-or-later
// What a load had to skip or mend in an agent's files: lines that decode to nothing known, numbers
// that do not fit, a record without its end line, a count line that disagrees with the records, a
// file cut short, a line too long to be a save's, a checksum that does not match. The readers fill
// it; the main menu shows its summary before the game starts and `corvexis-save check` prints its
// listing. It never changes a file. However damaged a file, the report stays small: it keeps the
// first MaxListedLines problems of lines (and every problem of a file as a whole) and counts the rest.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What is wrong with a file as a whole, for the windows to word in the player's language.
enum class FileFault {
    None,                       // a problem of a line
    EndMissing,                 // it ends before its save number
    MaskFileMissing,
    ChecksumMismatch,           // changed after the game wrote it
    OtherSaveThanAgentFile,     // from save `save`, the agent file from save `otherSave`
    OtherSaveThanMaskFile,      // from save `save`, the mask file from save `otherSave`
};

struct LoadProblem {
    std::string file;   // the file's name, "ace.mlk"
    int line = 0;       // 1-based; 0 for the file as a whole
    std::string field;  // the key without its colon, or what kind of line it was
    std::string what;   // what was done about it, in English for the command line and the log
    FileFault fault = FileFault::None;
    std::uint64_t save = 0;       // the save numbers of OtherSaveThan...
    std::uint64_t otherSave = 0;
};

struct LoadReport {
    static constexpr std::size_t MaxListedLines = 100;

    std::vector<LoadProblem> problems;  // in the order met, the listed ones
    std::size_t unlisted = 0;           // problems of lines past the first MaxListedLines
    std::map<std::string, std::size_t> linesPerFile;  // every problem of a line, listed or not
    std::vector<std::string> repairs;   // what was (or, read only, would be) mended before reading, as
                                        // whole sentences

    bool clean() const { return problems.empty() && unlisted == 0; }
    void add(std::string_view file, int line, std::string_view field, std::string_view what);
    // A problem of the file as a whole.
    void addWholeFile(std::string_view file, std::string_view field, std::string_view what, FileFault fault,
                      std::uint64_t save = 0, std::uint64_t otherSave = 0);

    // For the load box: how many lines of which file were skipped or changed, what is wrong with a
    // file as a whole, and the fields of the listed lines.
    std::string summary() const;
    // For the command line: one line per listed problem, "ace.mlk:12: timehour: ...", and how many
    // more there were.
    std::string listing() const;
};

// What a load had to skip or mend in an agent's files: lines that decode to nothing known, numbers
// that do not fit, a record without its end line, a count line that disagrees with the records, a
// file cut short. The readers fill it; the main menu shows its summary before the game starts and
// `corvexis-save check` prints its listing. It never changes a file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct LoadProblem {
    std::string file;   // the file's name, "ace.mlk"
    int line = 0;       // 1-based; 0 for the file as a whole
    std::string field;  // the key without its colon, or what kind of line it was
    std::string what;   // what was done about it
};

struct LoadReport {
    std::vector<LoadProblem> problems;
    std::vector<std::string> repairs;  // what was mended before reading, nothing lost by it

    bool clean() const { return problems.empty(); }
    void add(std::string_view file, int line, std::string_view field, std::string_view what);

    // For the load box: how many lines of which file were skipped or changed, what is wrong with a
    // file as a whole, and the fields of the lines.
    std::string summary() const;
    // For the command line: one line per problem, "ace.mlk:12: timehour: ...".
    std::string listing() const;
};

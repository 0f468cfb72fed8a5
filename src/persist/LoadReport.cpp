// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/LoadReport.h"

#include <algorithm>
#include <map>

void LoadReport::add(std::string_view file, int line, std::string_view field, std::string_view what)
{
    // A line of 0 or less bypasses the cap and is always listed.
    if (line > 0) {
        // Sums every problem of a line counted so far in any file; less `unlisted`, that is how
        // many of them are listed. With 100 listed and 5 unlisted, 105 - 5 = 100 reaches
        // MaxListedLines, so the new one is only counted.
        std::size_t linesBefore = 0;
        for (const auto& [name, count] : linesPerFile)
            linesBefore += count;
        // The file's count is raised before the cap is tested, so the summary counts every problem
        // of a line, listed or not.
        ++linesPerFile[std::string(file)];
        if (linesBefore - unlisted >= MaxListedLines) {
            ++unlisted;
            return;
        }
    }
    problems.push_back({std::string(file), line, std::string(field), std::string(what)});
}

void LoadReport::addWholeFile(std::string_view file, std::string_view field, std::string_view what, FileFault fault,
                              std::uint64_t save, std::uint64_t otherSave)
{
    problems.push_back({std::string(file), 0, std::string(field), std::string(what), fault, save, otherSave});
}

std::string LoadReport::summary() const
{
    std::vector<std::string> fields;
    std::string wholeFiles;
    for (const LoadProblem& problem : problems) {
        // A problem of a file as a whole (a missing end) is no line of it and is told as it is.
        if (problem.line == 0) {
            wholeFiles += problem.file + ": " + problem.what + "\r\n";
            continue;
        }
        // Fields are kept once each, in the order first met, and only from listed problems.
        if (std::find(fields.begin(), fields.end(), problem.field) == fields.end())
            fields.push_back(problem.field);
    }
    std::string text;
    // Per-file counts come from the map, so files appear sorted by name, not in load order.
    for (const auto& [file, count] : linesPerFile)
        text += file + ": " + std::to_string(count) + (count == 1 ? " line" : " lines") + " skipped or changed\r\n";
    text += wholeFiles;
    if (!fields.empty()) {
        // A file can name any number of fields; the box that shows the summary names a few.
        constexpr std::size_t MaxNamedFields = 8;
        text += "Fields: ";
        for (std::size_t i = 0; i < fields.size() && i < MaxNamedFields; ++i) {
            if (i > 0)
                text += ", ";
            text += fields[i];
        }
        if (fields.size() > MaxNamedFields)
            text += " and " + std::to_string(fields.size() - MaxNamedFields) + " more";
    }
    // Trims every trailing CR LF, so the box shows no empty last line whichever part came last.
    while (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    return text;
}

std::string LoadReport::listing() const
{
    std::string text;
    for (const std::string& repair : repairs) {
        text += repair;
        text += '\n';
    }
    for (const LoadProblem& problem : problems) {
        text += problem.file;
        // A problem of the whole file prints as "file: field: what", with no line number.
        if (problem.line > 0) {
            text += ':';
            text += std::to_string(problem.line);
        }
        text += ": ";
        text += problem.field;
        text += ": ";
        text += problem.what;
        text += '\n';
    }
    if (unlisted > 0)
        text += "... and " + std::to_string(unlisted) + " more " + (unlisted == 1 ? "line" : "lines")
            + " skipped or changed\n";
    return text;
}

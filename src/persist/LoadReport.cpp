#include "persist/LoadReport.h"

#include <algorithm>
#include <map>

void LoadReport::add(std::string_view file, int line, std::string_view field, std::string_view what)
{
    problems.push_back({std::string(file), line, std::string(field), std::string(what)});
}

std::string LoadReport::summary() const
{
    std::map<std::string, int> linesPerFile;
    std::vector<std::string> fields;
    std::string wholeFiles;
    for (const LoadProblem& problem : problems) {
        // A problem of a file as a whole (a missing end) is no line of it and is told as it is.
        if (problem.line == 0) {
            wholeFiles += problem.file + ": " + problem.what + "\r\n";
            continue;
        }
        ++linesPerFile[problem.file];
        if (std::find(fields.begin(), fields.end(), problem.field) == fields.end())
            fields.push_back(problem.field);
    }
    std::string text;
    for (const auto& [file, count] : linesPerFile)
        text += file + ": " + std::to_string(count) + (count == 1 ? " line" : " lines") + " skipped or changed\r\n";
    text += wholeFiles;
    if (!fields.empty()) {
        text += "Fields: ";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += ", ";
            text += fields[i];
        }
    }
    while (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    return text;
}

std::string LoadReport::listing() const
{
    std::string text;
    for (const std::string& repair : repairs) {
        text += "repaired: ";
        text += repair;
        text += '\n';
    }
    for (const LoadProblem& problem : problems) {
        text += problem.file;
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
    return text;
}

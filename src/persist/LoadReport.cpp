#include "persist/LoadReport.h"

#include <algorithm>
#include <map>

void LoadReport::Add(std::string_view file, int line, std::string_view field, std::string_view what)
{
    problems.push_back({std::string(file), line, std::string(field), std::string(what)});
}

std::string LoadReport::Summary() const
{
    std::map<std::string, int> perFile;
    std::vector<std::string> fields;
    for (const LoadProblem& problem : problems) {
        ++perFile[problem.file];
        if (std::find(fields.begin(), fields.end(), problem.field) == fields.end())
            fields.push_back(problem.field);
    }
    std::string text;
    for (const auto& [file, count] : perFile)
        text += file + ": " + std::to_string(count) + (count == 1 ? " line" : " lines")
            + " skipped or changed\r\n";
    text += "Fields: ";
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? ", " : "") + fields[i];
    return text;
}

std::string LoadReport::Listing() const
{
    std::string text;
    for (const std::string& repair : repairs)
        text += "repaired: " + repair + "\n";
    for (const LoadProblem& problem : problems) {
        text += problem.file;
        if (problem.line > 0)
            text += ":" + std::to_string(problem.line);
        text += ": " + problem.field + ": " + problem.what + "\n";
    }
    return text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// corvexis-save: reads and writes the game's scrambled files by hand.
//   corvexis-save decode FILE   prints the plain lines of an agent, mask, ledger or sold-files list
//   corvexis-save encode        scrambles plain lines from standard input (CR LF line ends) and
//                               closes them with a fresh checksum line, so an edited save loads clean
//   corvexis-save check FILE    reads an agent file, its mask file and its ledger as the game loads them, sums
//                               them up and lists, line by line, whatever a load would skip, change
//                               or mend; it never writes, so it is safe while the game plays
// Exit codes: 0 success, 1 bad file or anything skipped, 2 bad usage.
#include <sys/stat.h>

#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameState.h"
#include "core/Text.h"
#include "persist/AgentFile.h"
#include "persist/AgentPaths.h"
#include "persist/LineCodec.h"
#include "persist/LineFile.h"
#include "persist/SavePair.h"

namespace {

int Usage()
{
    std::cerr << "usage: corvexis-save decode FILE\n"
                 "       corvexis-save encode < PLAIN > SCRAMBLED\n"
                 "       corvexis-save check FILE\n";
    return 2;
}

int Decode(const std::string& file)
{
    int lineNumber = 0;
    const bool opened = ReadFileLines(file, [&lineNumber](const FileLine& line) {
        ++lineNumber;
        if (line.kind == LineKind::TooLong)
            std::cerr << "corvexis-save: line " << lineNumber << " is " << TooLongProblem() << "\n";
        else
            std::cout << DecodeLine(line.raw) << "\n";
    });
    if (!opened) {
        std::cerr << "corvexis-save: cannot open " << file << "\n";
        return 1;
    }
    return 0;
}

// The checksum line of the edited lines goes after the last line that is not empty (a mask file
// closes with an empty line); a checksum line in the input is the old one, and is dropped.
int Encode()
{
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.starts_with(ChecksumKey))
            lines.push_back(std::move(line));
    }
    std::size_t closing = lines.size();
    while (closing > 0 && lines[closing - 1].empty())
        --closing;
    if (closing == 0)
        return 0;  // nothing to close
    std::string bytes = EncodeLines(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(closing)));
    AppendChecksumLine(bytes);
    for (std::size_t empty = closing; empty < lines.size(); ++empty)
        bytes += LineEnd;
    std::cout << bytes;
    return 0;
}

// Which files the pair's names (the ledger's too) stand for, and when those last changed.
std::array<std::tuple<ino_t, std::int64_t, std::int64_t, off_t>, 3> PairStamp(const PairPaths& pair)
{
    std::array<std::tuple<ino_t, std::int64_t, std::int64_t, off_t>, 3> stamp{};
    const std::filesystem::path* files[] = {&pair.agent, &pair.mask, &pair.ledger};
    for (std::size_t i = 0; i < stamp.size(); ++i)
        if (struct stat info {}; ::stat(files[i]->c_str(), &info) == 0)
            stamp[i] = {info.st_ino, info.st_mtim.tv_sec, info.st_mtim.tv_nsec, info.st_size};
    return stamp;
}

int Check(const std::string& file)
{
    // Read only: the check may run while the game plays the agent, and must not touch its files.
    // The game may save meanwhile, replacing the two files one after the other: a pair that changed
    // while it was read is read again, so a save under way is not taken for damage.
    constexpr int Readings = 5;
    const PairPaths pair = PairOfAgentFile(file);
    std::unique_ptr<GameState> read;
    AgentLoad loaded;
    for (int reading = 1; reading <= Readings; ++reading) {
        const auto before = PairStamp(pair);
        read = std::make_unique<GameState>();
        read->paths = GamePaths::resolve("", ProgramDir());
        read->paths.savedDir = std::filesystem::path(file).parent_path();
        loaded = LoadAgentFile(*read, file, LoadMode::ReadOnly);
        if (PairStamp(pair) == before)
            break;
    }
    const GameState& state = *read;
    if (!loaded) {
        std::cerr << "corvexis-save: " << loaded.error << "\n";
        return 1;
    }
    int servers = 0;
    for (const ServerRecord& server : state.servers)
        servers += Trim(server.ip).empty() ? 0 : 1;
    int quickList = 0;
    for (const std::string& entry : state.savedQuickList)
        quickList += Trim(entry).empty() ? 0 : 1;
    int posts = 0;
    for (int slot = 1; slot <= PostSlots; ++slot)
        posts += (Trim(state.hackerPosts[slot]).empty() ? 0 : 1) + (Trim(state.newsPosts[slot]).empty() ? 0 : 1);

    std::cout << "codename: " << PrintableCodename(state.agent.codename) << "\n"
              << "cash: " << state.agent.cash << "\n"
              << "owned: " << state.agent.owned << "\n"
              << "servers: " << servers << "\n"
              << "quick-list entries: " << quickList << "\n"
              << "posts: " << posts << "\n"
              << "ledger days: " << state.career.ledger.size() << "\n";
    std::cout << loaded.report.listing();
    return loaded.report.clean() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc == 2 && (command == "--help" || command == "-h")) {
        // Asked for, the usage is the answer: on standard output, and no error.
        std::cerr.rdbuf(std::cout.rdbuf());
        Usage();
        return 0;
    }
    if (argc == 2 && (command == "--version" || command == "-v")) {
        std::cout << "corvexis-save " CORVEXIS_VERSION "\n";
        return 0;
    }
    if (command == "decode" && argc == 3)
        return Decode(argv[2]);
    if (command == "encode" && argc == 2)
        return Encode();
    if (command == "check" && argc == 3)
        return Check(argv[2]);
    return Usage();
}

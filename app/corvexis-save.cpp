// SPDX-License-Identifier: GPL-3.0-or-later
// corvexis-save: reads and writes the game's scrambled files by hand.
//   corvexis-save decode FILE   prints the plain lines of an agent, mask or sold-files list
//   corvexis-save encode        scrambles plain lines from standard input (CR LF line ends)
//   corvexis-save check FILE    loads an agent file with the game's reader, sums it up and lists,
//                               line by line, whatever the load had to skip or change
// Exit codes: 0 success, 1 bad file or anything skipped, 2 bad usage.
#include <iostream>
#include <string>

#include "core/GameState.h"
#include "core/Text.h"
#include "persist/AgentFile.h"
#include "persist/AgentPaths.h"
#include "persist/AtomicFile.h"
#include "persist/LineCodec.h"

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
    const FileText text = ReadWholeFile(file);
    if (!text.opened) {
        std::cerr << "corvexis-save: cannot open " << file << "\n";
        return 1;
    }
    for (const std::string& line : SplitLines(text.bytes))
        std::cout << DecodeLine(line) << "\n";
    return 0;
}

int Encode()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string bytes;
        AppendEncodedLine(bytes, line);
        std::cout << bytes;
    }
    return 0;
}

int Check(const std::string& file)
{
    GameState state;
    state.paths = GamePaths::resolve("", ProgramDir());
    state.paths.savedDir = std::filesystem::path(file).parent_path();
    const AgentLoad loaded = LoadAgentFile(state, file);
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
              << "posts: " << posts << "\n";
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/AgentPaths.h"

#include <system_error>

#include "core/CommonRules.h"

namespace fs = std::filesystem;

namespace {

bool IsControlByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // The cast to unsigned keeps bytes above 127, such as UTF-8 letters, from reading as negative
    // and counting as control bytes.
    return byte < 32 || byte == 127;
}

} // namespace

CodenameFault CheckCodenameForFiles(std::string_view codename)
{
    // Checked in this order, so a codename that is both too long and holds a TAB is reported as
    // ControlCharacter.
    if (!IsUsableCodename(codename))
        return CodenameFault::Unusable;
    for (char c : codename)
        if (IsControlByte(c))
            return CodenameFault::ControlCharacter;
    // This counts bytes, not characters, so a multi-byte letter takes several of the 243 allowed.
    if (codename.size() > MaxCodenameBytes)
        return CodenameFault::TooLong;
    return CodenameFault::None;
}

std::string PrintableCodename(std::string_view codename)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string printable;
    for (char c : codename) {
        // The backslash is escaped too, so a typed "\x09" prints as "\x5Cx09" and cannot be
        // mistaken for a real TAB. For ESC (27), 27>>4 is 1 and 27&15 is 11, giving "\x1B".
        if (IsControlByte(c) || c == '\\') {
            const auto byte = static_cast<unsigned char>(c);
            printable += "\\x";
            printable += Hex[byte >> 4];
            printable += Hex[byte & 15];
        } else {
            printable += c;
        }
    }
    return printable;
}

fs::path AgentFilePath(const fs::path& savedDir, std::string_view codename, std::string_view extension)
{
    // Callers must check for the empty path before using it.
    if (CheckCodenameForFiles(codename) != CodenameFault::None)
        return {};
    return savedDir / (std::string(codename) + std::string(extension));
}

fs::path AgentFilePath(const GameState& state, std::string_view extension)
{
    return AgentFilePath(state.paths.savedDir, state.agent.codename, extension);
}

int RemoveAgentTemporaries(const fs::path& savedDir, std::string_view codename)
{
    if (CheckCodenameForFiles(codename) != CodenameFault::None)
        return 0;
    const std::string agentName = std::string(codename) + std::string(AgentFileExtension);
    const std::string maskName = std::string(codename) + std::string(MaskFileExtension);
    const std::string ledgerName = std::string(codename) + std::string(LedgerFileExtension);
    std::error_code ec;
    fs::directory_iterator it(savedDir, ec);
    // An unreadable folder reports zero removed, the same as a folder with no temporaries.
    if (ec)
        return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        // Only names of the form "." + agent, mask or ledger name + "." + six suffix letters
        // match; other files are left alone.
        if (!IsTemporaryName(name, agentName) && !IsTemporaryName(name, maskName) && !IsTemporaryName(name, ledgerName))
            continue;
        std::error_code removeError;
        // A removal that fails is skipped silently and is not counted.
        if (fs::remove(entry.path(), removeError))
            ++removed;
    }
    return removed;
}

FileResult UnusableCodenameFailure(const GameState& state)
{
    const std::string codename = PrintableCodename(state.agent.codename);
    return FileResult::failed(FileFailure::CodenameCannotNameFile, codename, {},
                              "The codename \"" + codename + "\" cannot name a file.");
}

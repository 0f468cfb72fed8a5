// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameState.h"
#include "persist/AgentFile.h"
#include "persist/LedgerFile.h"
#include "persist/LineCodec.h"
#include "persist/MaskFile.h"
#include "persist/SoldFiles.h"

namespace fs = std::filesystem;

namespace {

// One game folder per process, under the system's temporary folder, emptied for every input.
class FuzzFolder {
public:
    // The process id in the name keeps fuzzing processes that run side by side out of each other's
    // folders.
    FuzzFolder() : m_dir(fs::temp_directory_path() / ("corvexis-fuzz-" + std::to_string(::getpid())))
    {
        fs::create_directories(m_dir / "saved");
    }
    ~FuzzFolder()
    {
        // The error_code form reports failure instead of throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    GameState Fresh(const std::string& file, const std::uint8_t* data, std::size_t size) const
    {
        std::error_code ec;
        // Emptying saved first means nothing a previous input's load wrote can reach this one;
        // only the given file is there.
        fs::remove_all(m_dir / "saved", ec);
        fs::create_directories(m_dir / "saved");
        std::ofstream(m_dir / "saved" / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        GameState state;
        state.paths = GamePaths::inFolder(m_dir);
        state.agent.codename = "fz";
        // A fixed seed lets a saved failing input repeat exactly.
        state.worldRandom.seed(1);
        return state;
    }

    fs::path Saved(const std::string& file) const { return m_dir / "saved" / file; }

    // Whether `saved` holds that one file, with those bytes, and nothing else.
    bool Holds(const std::string& file, const std::uint8_t* data, std::size_t size) const
    {
        std::error_code ec;
        int entries = 0;
        // Counting entries also catches any file the read-only load created beside the input.
        for (fs::directory_iterator it(m_dir / "saved", ec), end; !ec && it != end; it.increment(ec))
            ++entries;
        std::ifstream in(Saved(file), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return entries == 1 && bytes == std::string(reinterpret_cast<const char*>(data), size);
    }

private:
    fs::path m_dir;
};

const FuzzFolder& Folder()
{
    static const FuzzFolder folder;
    return folder;
}

bool ClockInRange(const GameClock& clock)
{
    return clock.day >= 1 && clock.hour >= 1 && clock.hour <= 12 && clock.minute >= 0 && clock.minute <= 59;
}

} // namespace

bool FuzzAgentFile(const std::uint8_t* data, std::size_t size)
{
    GameState state = Folder().Fresh("fz.mlk", data, size);
    ReadAgentFile(state, Folder().Saved("fz.mlk"));
    if (!ClockInRange(state.clock))
        return false;
    // A look that writes nothing leaves the folder as it was.
    GameState look = Folder().Fresh("fz.mlk", data, size);
    (void)LoadAgentFile(look, Folder().Saved("fz.mlk"), LoadMode::ReadOnly);
    // Holds also counts files, so creating a second file fails as surely as rewriting the input.
    if (!Folder().Holds("fz.mlk", data, size))
        return false;
    const AgentLoad load = LoadAgentFile(state, Folder().Saved("fz.mlk"));
    // A refused load passes only if it says why: an empty error text is a broken invariant.
    if (!load)
        return !load.error.empty();
    (void)load.report.summary();
    (void)load.report.listing();
    // The built texts are discarded; the builders need only survive what the load accepted.
    BuildAgentLines(state);
    BuildMaskReport(state);
    return ClockInRange(state.clock);
}

bool FuzzMaskFile(const std::uint8_t* data, std::size_t size)
{
    GameState state = Folder().Fresh("fz.msk", data, size);
    LoadReport report;
    LoadMaskFile(state, report);
    (void)report.listing();
    FindCrackedServer(state, "10.0.0.1");
    BuildMaskText(state);
    BuildMaskReport(state);
    PruneDuplicateCracked(state);
    // Pruning must leave the cracked count within the table's slots, whatever the input claimed.
    return state.crackedCount <= CrackedSlots;
}

bool FuzzSoldFiles(const std::uint8_t* data, std::size_t size)
{
    GameState state = Folder().Fresh("fz.mls", data, size);
    // Before any sale is recorded, memo.txt offers either the full 250 or 126, the price a file
    // already on the list gets at 250.
    const std::int16_t offer = OfferPrice(state, "memo.txt", 250);
    // An input-made name of at most 64 bytes and a negative price need only run; the answer is
    // ignored.
    OfferPrice(state, std::string(reinterpret_cast<const char*>(data), size > 64 ? 64 : size), -7);
    // Whatever the list held, a sale added to it is found on it afterwards.
    if (!RecordSoldFile(state, "fuzzed.txt") || OfferPrice(state, "fuzzed.txt", 250) != 126)
        return false;
    return offer == 250 || offer == 126;
}

bool FuzzLedgerFile(const std::uint8_t* data, std::size_t size)
{
    (void)Folder().Fresh("fz.mlh", data, size);
    CareerRecord career;
    LoadReport report;
    LoadLedgerFile(career, Folder().Saved("fz.mlh"), "fz.mlh", report);
    (void)report.listing();
    for (std::size_t row = 0; row < career.ledger.size(); ++row) {
        const LedgerDay& day = career.ledger[row];
        // Days must start at 1 and rise strictly; robbed and any closest escape must not be
        // negative.
        if (day.day < 1 || (row > 0 && day.day <= career.ledger[row - 1].day) || day.robbed < 0
            || day.closestEscape.value_or(0) < 0)
            return false;
    }
    // What was read is written back and read again the same.
    std::string bytes = BuildLedgerText(career);
    // trunc replaces the input with the rebuilt text, so the second load reads only what
    // BuildLedgerText wrote.
    std::ofstream(Folder().Saved("fz.mlh"), std::ios::binary | std::ios::trunc) << bytes;
    CareerRecord again;
    LoadReport clean;
    LoadLedgerFile(again, Folder().Saved("fz.mlh"), "fz.mlh", clean);
    // The rewritten file must load without complaint and give back the same rows and the same
    // current day.
    return clean.clean() && again.ledger == career.ledger && again.today == career.today;
}

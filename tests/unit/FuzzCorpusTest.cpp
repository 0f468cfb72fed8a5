// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets replayed over the seed corpus of real saves, and over cut and flipped copies of
// them, where no fuzzer is built: every reader must come through with its invariants kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file itself, cut at 24 places, and 24 copies with one random byte changed each.
std::vector<std::string> Variants(const std::string& bytes)
{
    std::vector<std::string> variants{bytes};
    for (std::size_t cut = 1; cut < 25; ++cut)
        variants.push_back(bytes.substr(0, bytes.size() * cut / 25));
    std::mt19937 random(static_cast<std::uint32_t>(bytes.size()));
    for (int flip = 0; flip < 24 && !bytes.empty(); ++flip) {
        std::string changed = bytes;
        changed[random() % changed.size()] = static_cast<char>(random());
        variants.push_back(std::move(changed));
    }
    return variants;
}

} // namespace

TEST(FuzzCorpus, EveryReaderComesThroughTheSeedsAndTheirDamagedCopies)
{
    using Target = bool (*)(const std::uint8_t*, std::size_t);
    const std::pair<const char*, Target> readers[] = {
        {"agent", FuzzAgentFile}, {"mask", FuzzMaskFile}, {"sold", FuzzSoldFiles}, {"ledger", FuzzLedgerFile}};
    for (const auto& [folder, target] : readers) {
        int seeds = 0;
        for (const fs::directory_entry& seed : fs::directory_iterator(fs::path(CORVEXIS_FUZZ_CORPUS_DIR) / folder)) {
            ++seeds;
            for (const std::string& bytes : Variants(ReadBytes(seed.path()))) {
                SCOPED_TRACE(seed.path().filename().string() + ", " + std::to_string(bytes.size()) + " bytes");
                EXPECT_TRUE(target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            }
        }
        EXPECT_GT(seeds, 0) << folder;
    }
}

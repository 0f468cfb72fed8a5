// SPDX-License-Identifier: GPL-3.0-or-later
// The line codec: every printable and UTF-8 byte round-trips, no scrambled line holds a line
// break or a blank, and no control byte is ever written.
#include <gtest/gtest.h>

#include "persist/AgentFile.h"
#include "persist/AtomicFile.h"
#include "persist/LineCodec.h"
#include "TempHome.h"

TEST(LineCodec, EveryPrintableCharacterAndUtf8RoundTrips)
{
    std::string printable;
    for (int code = 32; code <= 126; ++code)
        printable += static_cast<char>(code);
    for (const std::string& line : {printable, std::string("Jürgen"), std::string("東京"), std::string()}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(DecodeLine(EncodeLine(line)), line);
    }
}

TEST(LineCodec, ScrambledTextHoldsNoLineBreakOrBlank)
{
    for (int code = 32; code <= 0xF4; ++code) {
        const std::string encoded = EncodeLine(std::string(1, static_cast<char>(code)));
        ASSERT_EQ(encoded.size(), 1u) << code;
        const auto shifted = static_cast<unsigned char>(encoded[0]);
        EXPECT_NE(shifted, '\n');
        EXPECT_NE(shifted, '\r');
        EXPECT_NE(shifted, ' ');
    }
}

TEST(LineCodec, KeyAndValueScrambleSeparatelyAndOutOfRangeBytesDrop)
{
    EXPECT_EQ(EncodeLine("agent:") + EncodeLine("ace"), EncodeLine("agent:ace"));
    EXPECT_EQ(EncodeLine("a\xFF" "b"), EncodeLine("ab"));
    EXPECT_EQ(DecodeLine(std::string("\x01", 1) + "h"), DecodeLine("h"));
    // Decoding keeps what a damaged file holds, control bytes too: the readers judge the values.
    EXPECT_EQ(DecodeLine("\x0a"), "\x03");
}

// Whatever reaches the codec, a scrambled line stays one line: no control byte is written, so
// none can turn into a line break, a tab or a blank that a reader splits or trims at.
TEST(LineCodec, NoControlByteIsWritten)
{
    for (int code = 0; code < 32; ++code) {
        SCOPED_TRACE(code);
        const std::string line = "email:me@y.z" + std::string(1, static_cast<char>(code)) + "agent:bob";
        const std::string encoded = EncodeLine(line);
        EXPECT_EQ(encoded, EncodeLine("email:me@y.zagent:bob"));
        EXPECT_EQ(encoded.find_first_of(std::string("\r\n\t ", 4)), std::string::npos);
    }
}

// The same through a whole save: a text field holding any control byte (one that came around the
// sign-up's checks) saves as one line and loads back into its own field, the agent unchanged.
TEST(LineCodec, ATextFieldWithAControlByteLoadsBackIntoItsOwnField)
{
    for (int code = 0; code < 32; ++code) {
        SCOPED_TRACE(code);
        TempHome home;
        GameState state;
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.agent.email = "me@y.z" + std::string(1, static_cast<char>(code)) + "agent:bob";
        state.agent.location = "Oslo" + std::string(1, static_cast<char>(code)) + "score:99999";
        state.agent.cash = 5;
        state.clock = GameClock{1, 12, 0, true};
        ASSERT_TRUE(SaveAgentFile(state));

        GameState loaded;
        loaded.paths = home.paths();
        const AgentLoad load = LoadAgentFile(loaded, home.dir() / "saved/ace.mlk");
        ASSERT_TRUE(load);
        EXPECT_TRUE(load.report.clean()) << load.report.listing();
        EXPECT_EQ(loaded.agent.codename, "ace");
        EXPECT_EQ(loaded.agent.email, "me@y.zagent:bob");
        EXPECT_EQ(loaded.agent.location, "Osloscore:99999");
        EXPECT_EQ(loaded.agent.cash, 5);
        EXPECT_EQ(SplitLines(home.read("saved/ace.mlk")).size(), 38u);
    }
}

// A save scrambles a line's key and value in wide steps: whatever their lengths, and wherever a
// byte to leave out stands (at the edges of the range kept, too), the bytes are the plain
// encoder's.
TEST(LineCodec, KeyAndValueScrambleInOneStepAsEachDoesAlone)
{
    const auto expected = [](std::string_view first, std::string_view second) {
        std::string bytes = "x";
        AppendEncoded(bytes, first);
        AppendEncoded(bytes, second);
        return bytes;
    };
    for (std::size_t firstSize = 0; firstSize <= 40; ++firstSize)
        for (const std::size_t secondSize : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33}) {
            std::string line;
            for (std::size_t i = 0; i < firstSize + secondSize; ++i)
                line += static_cast<char>('a' + i % 26);
            // No byte out, then each place in turn holding a byte just outside the range kept,
            // and one holding each end of the range.
            for (std::size_t at = 0; at <= line.size(); ++at)
                for (const unsigned char odd : {0x1F, 0xF9, 0x20, 0xF8}) {
                    std::string changed = line;
                    if (at < line.size())
                        changed[at] = static_cast<char>(odd);
                    const std::string_view first = std::string_view(changed).substr(0, firstSize);
                    const std::string_view second = std::string_view(changed).substr(firstSize);
                    std::string bytes = "x";
                    AppendEncodedPair(bytes, first, second);
                    ASSERT_EQ(bytes, expected(first, second)) << firstSize << " + " << secondSize << ", byte "
                                                               << int(odd) << " at " << at;
                }
        }
}

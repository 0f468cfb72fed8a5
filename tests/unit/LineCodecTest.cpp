#include <gtest/gtest.h>

#include "persist/LineCodec.h"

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
}

// The line codec that scrambles every line of the agent, mask and sold-files lists: each byte
// shifted up by a fixed offset. With 7, every byte UTF-8 can hold (up to 0xF4) survives, and no
// printable character turns into CR, LF or a blank. Files written with one offset cannot be read
// with another, so the value never changes.
#pragma once
#include <string>
#include <string_view>

constexpr int CodecOffset = 7;

// Bytes whose shifted code would leave 0..255 are left out.
std::string EncodeLine(std::string_view line);
std::string DecodeLine(std::string_view line);

// DecodeLine into a buffer the caller reuses line after line.
void DecodeLineInto(std::string& plain, std::string_view line);

// SPDX-License-Identifier: GPL-3.0-or-later
// The line codec that scrambles every line of the agent, mask and sold-files lists: each byte
// shifted up by a fixed offset, each line ended by CR LF. With 7, every byte UTF-8 can hold (up to
// 0xF4) survives, and no printable character turns into CR, LF or a blank. Files written with one
// offset cannot be read with another, so the value never changes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

constexpr int CodecOffset = 7;

// What ends every line of the scrambled files; readers also take a bare LF.
constexpr std::string_view LineEnd = "\r\n";

// Bytes whose shifted code would leave 0..255 are left out. So are control bytes (below 32): no
// text written by the game holds one, and shifted they would turn into the line breaks (3 and 6
// become LF and CR), tabs and blanks the readers split or trim at. Whatever a field holds, its
// scrambled line therefore stays one line, and a damaged or hostile value cannot add a line.
std::string EncodeLine(std::string_view line);
std::string DecodeLine(std::string_view line);

// DecodeLine into a buffer the caller reuses line after line.
void DecodeLineInto(std::string& plain, std::string_view line);

// Appends plain text to file bytes, scrambled, without a line end.
void AppendEncoded(std::string& bytes, std::string_view plain);
// Appends `first` and then `second` as AppendEncoded does, in one step.
void AppendEncodedPair(std::string& bytes, std::string_view first, std::string_view second);
// Appends one plain line to file bytes: scrambled, then LineEnd.
void AppendEncodedLine(std::string& bytes, std::string_view line);
// The file bytes of plain lines, each as AppendEncodedLine writes it.
std::string EncodeLines(const std::vector<std::string>& lines);

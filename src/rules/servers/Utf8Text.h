// SPDX-License-Identifier: GPL-3.0-or-later
// Character counting for the post viewer's rules. Texts are UTF-8, but positions and lengths in
// those rules count characters, as the player sees them: one step per code point, never splitting
// one. A stray continuation byte counts with the character before it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The characters of `text` in order, each as the bytes that encode it.
std::vector<std::string_view> SplitCharacters(std::string_view text);

// The first `count` characters of `text` (all of it when it is shorter).
std::string LeftCharacters(std::string_view text, std::size_t count);

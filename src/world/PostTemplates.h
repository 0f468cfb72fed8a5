// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts of the news and hacker posts, in English and in German. A template is its texts
// with an address between each two of them, so a German sentence puts its words around the
// addresses as it needs. Both languages have the same templates in the same order with the same
// slots and addresses: the language changes the words of a post, never which targets it makes.
#pragma once
#include <array>
#include <string_view>

#include "core/TextLanguage.h"

// 37 equally likely news slots over 32 templates (template 15 fills five slots, 32 two);
// 22 hacker templates of one slot each.
constexpr int NewsSlots = 37;
constexpr int NewsTemplates = 32;
constexpr int HackerTemplates = 22;

struct PostTemplate {
    int slots;      // how many of the equally likely draws give this template
    int addresses;  // 0, 1 or 2
    std::array<std::string_view, 3> texts;  // texts[0], address, texts[1], address, texts[2]
};

using NewsTemplateTable = std::array<PostTemplate, NewsTemplates>;
using HackerTemplateTable = std::array<PostTemplate, HackerTemplates>;

const NewsTemplateTable& NewsTemplatesIn(TextLanguage language);
const HackerTemplateTable& HackerTemplatesIn(TextLanguage language);

// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed-size table addressed 1..N, as the game's tables are numbered in play and in saved files.
// Indexing outside 1..N is a programmer mistake and asserts; it never reads past the storage.
#pragma once
#include <array>
#include <cassert>
#include <cstddef>

template <typename T, std::size_t N>
class OneBased {
public:
    static constexpr int size() { return static_cast<int>(N); }

    T& operator[](int index)
    {
        assert(index >= 1 && index <= size());
        return m_items[static_cast<std::size_t>(index - 1)];
    }
    const T& operator[](int index) const
    {
        assert(index >= 1 && index <= size());
        return m_items[static_cast<std::size_t>(index - 1)];
    }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    bool operator==(const OneBased&) const = default;

private:
    std::array<T, N> m_items{};
};

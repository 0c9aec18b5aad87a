#pragma once

#include "platform/Log.h"

#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

namespace zovav {

/// The one generator behind all chance (SplitMix64). A seed gives the same draws on every machine.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed = 0) : state_(mix(seed)) {}

    constexpr std::uint64_t next() { return mix(state_ += 0x9e3779b97f4a7c15u); }

    /// An integer from `min` up to but not including `max`; `min` when the range is empty.
    constexpr int range(int min, int max) {
        const std::uint64_t count = max > min ? static_cast<std::uint64_t>(std::int64_t{max} - min) : 0;
        return static_cast<int>(min + static_cast<std::int64_t>(((next() >> 32) * count) >> 32));
    }

    constexpr float range(float min, float max) { return min + (max - min) * value(); }

    /// A value above 0 and at most 1, so that `value() <= chance` never holds for 0 and always for 1.
    constexpr float value() { return static_cast<float>((next() >> 40) + 1) / (1 << 24); }

    constexpr bool chance(float probability) { return value() <= probability; }

    /// One element, with one draw. An empty list is a logged error and gives the neutral value.
    template <class List>
    std::ranges::range_value_t<List> pick(const List& list) {
        if (std::ranges::empty(list)) {
            Log::error("[URandom] Pick from an empty list");
            return {};
        }
        return *std::next(std::ranges::begin(list), range(0, static_cast<int>(std::ranges::size(list))));
    }

    /// Fisher-Yates, settling the last position first.
    template <class List>
    void shuffle(List& list) {
        for (int count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
            std::ranges::swap(list[count - 1], list[range(0, count)]);
        }
    }

    constexpr bool operator==(const Random&) const = default;

private:
    static constexpr std::uint64_t mix(std::uint64_t bits) {
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9u;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebu;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

/// Chance outside a level's rules, from a generator seeded by the environment. Main thread only.
struct URandom {
    static Random& generator();

    /// Seeds of new games only, so that what the hub's characters and effects draw never changes a level's board.
    static Random& gameSeeds();

    template <class List>
    static auto getArrayRandomElement(const List& list) {
        return generator().pick(list);
    }

    template <class List>
    static void shuffleArray(List& list) {
        generator().shuffle(list);
    }
};

} // namespace zovav

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace brambleroo::server {

struct Rank {
    int number;  // names the avatar, which shows the same animal
    const char* name;
    std::int64_t fromTotalXP;
};

inline constexpr std::array<Rank, 10> ranks{{
    {1, "Little Beetle", 0},
    {2, "Busy Bee", 100},
    {3, "Early Bird", 400},
    {4, "Merry Mole", 1000},
    {5, "Leapfrog", 2000},
    {6, "Nimble Squirrel", 4000},
    {7, "Swift Hare", 8000},
    {8, "Bold Badger", 15000},
    {9, "Mighty Bear", 30000},
    {10, "Wise Old Owl", 60000},
}};

// `totalXP` is lifetime points, so spending never costs a rank.
constexpr const Rank& rankFor(std::int64_t totalXP) {
    return *(std::ranges::upper_bound(ranks, totalXP, {}, &Rank::fromTotalXP) - 1);
}

}  // namespace brambleroo::server

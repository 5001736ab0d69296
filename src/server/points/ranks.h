#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace brambleroo::server {

struct Rank {
    int number;  // names the avatar picture
    const char* name;
    std::int64_t fromTotalXP;
};

inline constexpr std::array<Rank, 10> ranks{{
    {1, "Seedling", 0},
    {2, "Sprout", 100},
    {3, "Berry Picker", 400},
    {4, "Hedge Hopper", 1000},
    {5, "Trail Finder", 2000},
    {6, "Thicket Scout", 4000},
    {7, "Bramble Ranger", 8000},
    {8, "Briar Knight", 15000},
    {9, "Wood Warden", 30000},
    {10, "Wildwood Legend", 60000},
}};

// `totalXP` is lifetime points, so spending never costs a rank.
constexpr const Rank& rankFor(std::int64_t totalXP) {
    return *(std::ranges::upper_bound(ranks, totalXP, {}, &Rank::fromTotalXP) - 1);
}

}  // namespace brambleroo::server

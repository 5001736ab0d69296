#pragma once

#include <array>

namespace brambleroo {

// Each is the place of its flag in the game state.
enum class Achievement {
    A001,  // a run of 500 m
    A002,  // 1000 m
    A003,  // 2000 m
    A004,  // 5000 m
    A005,  // 10000 m
    A006,  // coins worth x2
    A007,  // coins worth x5
    A008,  // ten multipliers tapped in all
    A009,  // a variant bought
    A010,  // every jumper owned
    A011,  // every smasher
    A012,  // every flier
    A013,  // every digger
    A014,  // a balance of 2000 coins
    A015,  // 5000
    A016,  // 10000
    A017,  // 25000
    A018,  // 50000
    A019,  // signed in to the arcade
    A020,  // a run that ends in stage 10
};

// Earned by a figure of at least `least`.
struct AchievementThreshold {
    Achievement achievement;
    double least;
};

inline constexpr std::array<AchievementThreshold, 5> distanceAchievements{{
    {Achievement::A001, 500},
    {Achievement::A002, 1000},
    {Achievement::A003, 2000},
    {Achievement::A004, 5000},
    {Achievement::A005, 10000},
}};

inline constexpr std::array<AchievementThreshold, 5> coinAchievements{{
    {Achievement::A014, 2000},
    {Achievement::A015, 5000},
    {Achievement::A016, 10000},
    {Achievement::A017, 25000},
    {Achievement::A018, 50000},
}};

}  // namespace brambleroo

#pragma once

#include <algorithm>
#include <array>

namespace brambleroo {

// Of the three layers, in units a second.
struct Speeds {
    double backgroundspeed;
    double midgroundspeed;
    double foregroundspeed;

    bool operator==(const Speeds&) const = default;
};

inline constexpr Speeds menuSpeeds{125, 150, 1500};

struct StageRow {
    bool flyGaps;
    int endDistance;    // metres from the start of the run
    Speeds speeds;      // at the start of the stage
    int obstacleKinds;  // how many of them, from the first, are drawn from
};

// clang-format off
inline constexpr std::array<StageRow, 30> stageSetup{{
    {false,  100, { 125,  200, 1500}, 2},  // 1
    {true,   250, { 200,  400, 1550}, 2},  // 2
    {true,   500, { 400,  600, 1600}, 3},  // 3
    {true,   700, { 550,  800, 1750}, 4},  // 4
    {true,  1000, { 700, 1000, 1800}, 5},  // 5
    {true,  1300, { 850, 1200, 1850}, 5},  // 6
    {true,  1600, { 850, 1400, 1900}, 5},  // 7
    {true,  1900, {1000, 1600, 1950}, 5},  // 8
    {true,  2200, {1150, 1500, 2000}, 5},  // 9
    {true,  2500, {1300, 1200, 2050}, 5},  // 10
    {true,  2800, {1450, 1600, 2100}, 5},  // 11
    {true,  3100, {1600, 1800, 2150}, 5},  // 12
    {true,  3400, {1750, 2000, 2200}, 5},  // 13
    {true,  3700, {1900, 2200, 2350}, 5},  // 14
    {true,  4000, {2050, 2400, 2400}, 5},  // 15
    {true,  4300, {2200, 2600, 2450}, 5},  // 16
    {true,  4600, {2350, 2800, 2500}, 5},  // 17
    {true,  4900, {2500, 3000, 2550}, 5},  // 18
    {true,  5200, {2650, 3200, 2600}, 5},  // 19
    {true,  5500, {2800, 3400, 2650}, 5},  // 20
    {true,  5800, {2950, 3600, 2700}, 5},  // 21
    {true,  6100, {3100, 3800, 2750}, 5},  // 22
    {true,  6400, {3250, 4000, 2800}, 5},  // 23
    {true,  6700, {3400, 4200, 2850}, 5},  // 24
    {true,  7000, {3550, 4400, 2900}, 5},  // 25
    {true,  7300, {3700, 4600, 2950}, 5},  // 26
    {true,  7600, {3850, 4000, 3000}, 5},  // 27
    {true,  7900, {4000, 4200, 3050}, 5},  // 28
    {true,  8200, {4150, 4400, 3100}, 5},  // 29
    {true,  8500, {4300, 4600, 3150}, 5},  // 30
}};
// clang-format on

// The row of a stage, counted from 1. Past the table the last row goes on for ever.
constexpr StageRow stageRow(int stage) {
    constexpr int metresPerFurtherStage = 300;
    const int listed = std::min(stage, static_cast<int>(stageSetup.size()));
    StageRow row = stageSetup[listed - 1];
    row.endDistance += (stage - listed) * metresPerFurtherStage;
    return row;
}

}  // namespace brambleroo

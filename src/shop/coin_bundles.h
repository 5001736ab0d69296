#pragma once

#include "shell/app_root.h"

namespace brambleroo {

// Coins that arcade points buy.
struct CoinBundle {
    const char* points;
    int coins;
    RootAction whenPaid;
};

inline constexpr CoinBundle smallBundle{"1000", 30000, &AppRoot::buyWith1000PibbitPoints};
inline constexpr CoinBundle largeBundle{"2000", 80000, &AppRoot::buyWith2000PibbitPoints};

}  // namespace brambleroo

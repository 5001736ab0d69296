#pragma once

#include <string_view>

#include "bench/report.h"

namespace brambleroo::bench {

// Each group of figures is one file of this folder.
void measureEngine(Report& report);
void measureServer(Report& report);

struct Group {
    std::string_view name;
    void (*measure)(Report&);
};

inline constexpr Group groups[] = {
    {"engine", measureEngine},
    {"server", measureServer},
};

}  // namespace brambleroo::bench

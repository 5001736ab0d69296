#pragma once

#include <string_view>

#include "bench/report.h"

namespace brambleroo::bench {

// Each group of figures is one file of this folder.
void measureWindow(Report& report);
void measureEngine(Report& report);
void measureRun(Report& report);
void measureServer(Report& report);

struct Group {
    std::string_view name;
    void (*measure)(Report&);
};

inline constexpr Group groups[] = {
    {"window", measureWindow},  // first, to start as cold as the game does
    {"engine", measureEngine},
    {"run", measureRun},
    {"server", measureServer},
};

}  // namespace brambleroo::bench

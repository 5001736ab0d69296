#pragma once

#include <string_view>

#include "bench/report.h"

namespace brambleroo::bench {

// Each group of figures is one file of this folder.
void measureServer(Report& report);

struct Group {
    std::string_view name;
    void (*measure)(Report&);
};

inline constexpr Group groups[] = {
    {"server", measureServer},
};

}  // namespace brambleroo::bench

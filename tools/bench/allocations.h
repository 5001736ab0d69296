#pragma once

#include <cstdint>

namespace brambleroo::bench {

// How often this thread has called `new` so far.
std::int64_t allocationCount();

std::int64_t allocationsMadeBy(auto&& work) {
    const std::int64_t before = allocationCount();
    work();
    return allocationCount() - before;
}

}  // namespace brambleroo::bench

#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace brambleroo::bench {

double secondsTakenBy(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of the whole process, all its threads together.
inline double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// `share` runs from 0, the smallest sample, to 1, the largest.
inline double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

}  // namespace brambleroo::bench

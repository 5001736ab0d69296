#pragma once

#include <cstdint>
#include <iterator>

namespace brambleroo {

// A stream of chance (SplitMix64): one seed gives the same numbers everywhere. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Uniform in [0, 1).
    double next() { return static_cast<double>(nextBits() >> 11) * 0x1p-53; }

    // Uniform among 0 to count - 1.
    int below(int count) { return static_cast<int>(next() * count); }

    bool toss() { return below(2) == 1; }

    // One entry of a table, each as likely as the next.
    const auto& among(const auto& table) { return table[below(static_cast<int>(std::size(table)))]; }

    // A stream of its own, whose draws leave this one undisturbed.
    Random fork() { return Random(nextBits()); }

private:
    std::uint64_t nextBits() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace brambleroo

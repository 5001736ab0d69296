#pragma once

#include <random>

namespace bake {

// White noise from -1 to 1. Every Noise gives the same sequence, with every standard library.
class Noise {
public:
    double next() { return 2 * chance() - 1; }
    // From 0 to 1.
    double chance() { return static_cast<double>(engine_()) / std::mt19937::max(); }

private:
    std::mt19937 engine_;
};

}  // namespace bake

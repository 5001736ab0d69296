#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"

namespace brambleroo {

// Pixels of a screenshot, one flag each.
struct PixelSet {
    int width = 0;
    int height = 0;
    std::vector<bool> flags;

    bool has(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && flags[static_cast<std::size_t>(y) * width + x];
    }

    // The pixels that hold `holds` together with their four neighbours. A soft rim, blended with scenery that
    // moves on, or a pixel of it that matches by chance, leaves no trace.
    template <class Holds>
    static PixelSet solid(int width, int height, const Holds& holds) {
        PixelSet set{width, height, std::vector<bool>(static_cast<std::size_t>(width) * height)};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                set.flags[static_cast<std::size_t>(y) * width + x] =
                    holds(x, y) && holds(x - 1, y) && holds(x + 1, y) && holds(x, y - 1) && holds(x, y + 1);
            }
        }
        return set;
    }

    long count() const {
        long total = 0;
        for (const bool flag : flags) total += flag;
        return total;
    }
};

// The pixels that a node paints now: those that change when it is hidden.
inline PixelSet paintedBy(Driver& driver, Node& node) {
    const Picture with = driver.shot();
    const bool wasVisible = node.visible;
    node.visible = false;
    const Picture without = driver.shot();
    node.visible = wasVisible;
    return PixelSet::solid(with.width(), with.height(),
                           [&](int x, int y) { return with.pixel(x, y) != without.pixel(x, y); });
}

// The pixels of `wanted` that are not among `painted`: what came over them since.
inline long missingFrom(const PixelSet& wanted, const PixelSet& painted) {
    return PixelSet::solid(wanted.width, wanted.height,
                           [&](int x, int y) { return wanted.has(x, y) && !painted.has(x, y); })
        .count();
}

inline long sharedBy(const PixelSet& one, const PixelSet& other) {
    return PixelSet::solid(one.width, one.height,
                           [&](int x, int y) { return one.has(x, y) && other.has(x, y); })
        .count();
}

// A node of the stage by its name, to be hidden for a moment.
inline Node* findNamed(Node& under, std::string_view name) {
    if (under.name == name) return &under;
    for (Node* child : under.children()) {
        if (Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

inline Node& nodeNamed(Node& under, std::string_view name) {
    Node* found = findNamed(under, name);
    if (!found) throw std::runtime_error("no node " + std::string(name));
    return *found;
}

}  // namespace brambleroo

#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace brambleroo {

// Objects that are visited in the order in which they joined, and that may join or leave (or be
// destroyed, having left) in the middle of a pass. Once it has grown to size it allocates nothing.
template <class Member>
class Roster {
public:
    void join(Member& member) { slots_.push_back(&member); }
    void leave(Member& member) { std::ranges::replace(slots_, &member, nullptr); }

    std::size_t size() const { return slots_.size() - std::ranges::count(slots_, nullptr); }

    // Those who join during the pass wait for the next one.
    template <class Visit>
    void forEach(Visit visit) {
        for (std::size_t slot = 0, count = slots_.size(); slot < count; ++slot) {
            if (slots_[slot]) visit(*slots_[slot]);
        }
        std::erase(slots_, nullptr);
    }

private:
    std::vector<Member*> slots_;
};

}  // namespace brambleroo

#pragma once

#include <functional>

#include "platform/input/pointers.h"

namespace brambleroo {

// Where the strip and the earn-points page rest, just below the ticker band.
inline constexpr Point listHome{8, 830};

// In terms of the list's y.
struct ScrollRange {
    double top = 0;
    double bottom = 0;
    double snapBack = 0;  // let go lower than this, the list jumps home
};

// Lets the player drag a list up and down, until the pointer is released over the page or leaves it.
class Scroller : Pinned {
public:
    // `range` is asked at each press and release.
    Scroller(Node& list, Node& page, Pointers& pointers, std::function<ScrollRange()> range);

    // Ends any drag and puts the list home.
    void reset();

private:
    void startMove();
    void stopMove();

    Node& list_;
    Pointers& pointers_;
    std::function<ScrollRange()> range_;
    Handle drag_;
    Handles listeners_;
};

}  // namespace brambleroo

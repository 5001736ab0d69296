#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/display/picture.h"

namespace brambleroo {

// The largest difference in any colour channel of any pixel of two pictures of one size.
inline int worstDifference(const Picture& one, const Picture& other) {
    int worst = 0;
    for (std::size_t index = 0; index < one.pixels().size(); ++index) {
        for (const int shift : {0, 8, 16}) {
            const int a = static_cast<int>((one.pixels()[index] >> shift) & 0xFF);
            const int b = static_cast<int>((other.pixels()[index] >> shift) & 0xFF);
            worst = std::max(worst, std::abs(a - b));
        }
    }
    return worst;
}

}  // namespace brambleroo

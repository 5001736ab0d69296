#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace brambleroo {

// Base of objects that others point at, and that therefore never move.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    ~Pinned() = default;
};

// Builds {make(0), make(1), ...} in place and in that order, so the elements need not be movable.
template <std::size_t count, class Make>
auto makeArray(Make make) {
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
        return std::array<decltype(make(std::size_t{})), count>{make(index)...};
    }
    (std::make_index_sequence<count>{});
}

}  // namespace brambleroo

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/pinned.h"

namespace brambleroo {

// An event with any number of listeners, called in the order in which they connected. A listener may
// connect, disconnect or destroy the signal itself; one connected during an event hears the next one.
template <class... Args>
class Signal : Pinned {
public:
    ~Signal() {
        if (state_) state_->listeners.clear();
    }

    Handle connect(std::function<void(Args...)> handler) {
        if (!state_) state_ = std::make_shared<State>();
        if (state_->depth == 0) {
            std::erase_if(state_->listeners, [](const auto& listener) { return listener.cancelled(); });
        }
        return state_->listeners.emplace_back().bind(std::move(handler));
    }

    void emit(Args... args) const {
        const auto state = state_;  // `this` may be gone after any listener
        if (!state) return;
        ++state->depth;
        const std::size_t count = state->listeners.size();
        for (std::size_t i = 0; i < count && i < state->listeners.size(); ++i) state->listeners[i](args...);
        --state->depth;
    }

private:
    struct State {
        std::vector<Callback<Args...>> listeners;
        int depth = 0;  // of emits under way
    };
    std::shared_ptr<State> state_;
};

}  // namespace brambleroo

#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace brambleroo {

// Owns something that is under way: a listener, a request, a drag. Dropping the handle cancels it, so
// no handler outlives the object that holds its handle.
class [[nodiscard]] Handle {
public:
    // What a handle keeps alive. Whoever does the work only watches it through a weak pointer.
    struct Task {
        virtual ~Task() = default;
        bool finished = false;
    };

    Handle() = default;
    explicit Handle(std::shared_ptr<Task> task) : task_(std::move(task)) {}
    Handle(Handle&&) = default;
    Handle& operator=(Handle&&) = default;

    void reset() { task_.reset(); }
    bool pending() const { return task_ && !task_->finished; }

private:
    std::shared_ptr<Task> task_;
};

// Any number of handles with one owner. Those that have finished are let go as new ones come.
class Handles {
public:
    void add(Handle handle) {
        std::erase_if(handles_, [](const Handle& held) { return !held.pending(); });
        handles_.push_back(std::move(handle));
    }
    void clear() { handles_.clear(); }

private:
    std::vector<Handle> handles_;
};

// The far end of a handle: calls a handler for as long as its handle exists. The handler may drop its
// own handle, or destroy the handle's owner. Only `cancelled` may be asked from another thread.
template <class... Args>
class Callback {
public:
    Handle bind(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slot_ = slot;
        return Handle(std::move(slot));
    }

    bool cancelled() const { return slot_.expired(); }

    void operator()(Args... args) const {
        if (const auto slot = slot_.lock()) slot->handler(std::forward<Args>(args)...);
    }

    // The last call: from here on the handle is no longer pending.
    void finish(Args... args) const {
        const auto slot = slot_.lock();
        if (!slot || std::exchange(slot->finished, true)) return;
        slot->handler(std::forward<Args>(args)...);
    }

private:
    struct Slot : Handle::Task {
        std::function<void(Args...)> handler;
    };
    std::weak_ptr<Slot> slot_;
};

}  // namespace brambleroo

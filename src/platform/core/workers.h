#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/core/handle.h"

namespace brambleroo {

// Threads for work that would hold up a frame. Results come back on the game's thread, in `deliver`.
class Workers {
public:
    explicit Workers(unsigned count);

    // Runs `work()` on a worker, then `done(result)` between frames. `work` must not throw, and must own
    // all that it touches: it may still be running after the handle was dropped.
    template <class Work, class Result = std::invoke_result_t<Work>>
    Handle run(Work work, std::type_identity_t<std::function<void(Result)>> done) {
        Callback<Result> callback;
        Handle handle = callback.bind(std::move(done));
        enqueue([callback, work = std::move(work)]() mutable -> Delivery {
            if (callback.cancelled()) return [] {};
            return [callback, result = std::make_shared<Result>(work())] {
                callback.finish(std::move(*result));
            };
        });
        return handle;
    }

    // Calls the handlers of the jobs that have finished.
    void deliver();

    // Whether any job has yet to be delivered.
    bool busy() const { return undelivered_ > 0; }

    // Blocks until every job has finished; for virtual clocks, on which work takes no time.
    void wait();

private:
    using Delivery = std::function<void()>;
    using Job = std::function<Delivery()>;

    void enqueue(Job job);
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any jobQueued_;
    std::condition_variable jobFinished_;
    std::deque<Job> jobs_;
    std::vector<Delivery> deliveries_;
    std::size_t undelivered_ = 0;        // touched by the game's thread alone
    std::vector<std::jthread> threads_;  // last, so that they are joined first
};

}  // namespace brambleroo

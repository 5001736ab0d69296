#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brambleroo::server {

// A few threads that take jobs in order from a queue of bounded length. A job that finds the queue full or
// closed is destroyed without being run. Jobs must not throw.
class WorkQueue {
public:
    using Job = std::function<void()>;

    WorkQueue(int threadCount, size_t capacity);
    ~WorkQueue() { close(); }

    void offer(Job job);
    // Drops the jobs that wait and lets those under way finish.
    void close();

private:
    Job take();

    const size_t capacity_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    bool closed_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace brambleroo::server

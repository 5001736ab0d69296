#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brambleroo::server {

// A few threads that take jobs from queues of bounded length, in order within each queue and from each queue
// in turn, so that a flood into one leaves the others their share. A job that finds its queue full or closed
// is destroyed without being run. Jobs must not throw.
class WorkQueue {
public:
    using Job = std::function<void()>;

    WorkQueue(int threadCount, size_t capacity, size_t queueCount = 1);
    ~WorkQueue() { close(); }

    void offer(Job job, size_t queue = 0);
    // Drops the jobs that wait and lets those under way finish.
    void close();

private:
    Job take();

    const size_t capacity_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::deque<Job>> waiting_;
    size_t nextQueue_ = 0;
    bool closed_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace brambleroo::server

#include "server/http/work_queue.h"

#include <algorithm>

namespace brambleroo::server {

WorkQueue::WorkQueue(int threadCount, size_t capacity, size_t queueCount)
    : capacity_(capacity), waiting_(queueCount) {
    for (int i = 0; i < threadCount; ++i) {
        threads_.emplace_back([this] {
            while (const Job job = take()) job();
        });
    }
}

void WorkQueue::offer(Job job, size_t queue) {
    {
        const std::lock_guard lock(mutex_);
        std::deque<Job>& waiting = waiting_.at(queue);
        if (closed_ || waiting.size() >= capacity_) return;
        waiting.push_back(std::move(job));
    }
    changed_.notify_one();
}

void WorkQueue::close() {
    std::vector<std::deque<Job>> dropped(waiting_.size());  // destroyed outside the lock
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(waiting_);
    }
    changed_.notify_all();
    threads_.clear();
}

WorkQueue::Job WorkQueue::take() {
    std::unique_lock lock(mutex_);
    const auto isEmpty = [](const std::deque<Job>& waiting) { return waiting.empty(); };
    changed_.wait(lock, [&] { return closed_ || !std::ranges::all_of(waiting_, isEmpty); });
    if (closed_) return nullptr;
    while (waiting_[nextQueue_].empty()) nextQueue_ = (nextQueue_ + 1) % waiting_.size();
    std::deque<Job>& waiting = waiting_[nextQueue_];
    nextQueue_ = (nextQueue_ + 1) % waiting_.size();
    Job job = std::move(waiting.front());
    waiting.pop_front();
    return job;
}

}  // namespace brambleroo::server

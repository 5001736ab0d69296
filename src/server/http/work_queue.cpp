#include "server/http/work_queue.h"

namespace brambleroo::server {

WorkQueue::WorkQueue(int threadCount, size_t capacity) : capacity_(capacity) {
    for (int i = 0; i < threadCount; ++i) {
        threads_.emplace_back([this] {
            while (const Job job = take()) job();
        });
    }
}

void WorkQueue::offer(Job job) {
    {
        const std::lock_guard lock(mutex_);
        if (closed_ || waiting_.size() >= capacity_) return;
        waiting_.push_back(std::move(job));
    }
    changed_.notify_one();
}

void WorkQueue::close() {
    std::deque<Job> dropped;  // destroyed outside the lock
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
    changed_.wait(lock, [this] { return closed_ || !waiting_.empty(); });
    if (closed_) return nullptr;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    return job;
}

}  // namespace brambleroo::server

/*
 * Jobs go from the game's thread through jobs_ to the workers, and their deliveries come back
 * through deliveries_; one mutex guards both queues.
 */
#include "platform/core/workers.h"

namespace brambleroo {

Workers::Workers(unsigned count) {
    while (threads_.size() < count)
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

void Workers::deliver() {
    if (!busy()) return;
    std::vector<Delivery> ready;
    {
        const std::lock_guard lock(mutex_);
        ready.swap(deliveries_);
    }
    // Lowered before the handlers run, so that one of them may call wait() with the count matching
    // deliveries_ again.
    undelivered_ -= ready.size();
    for (const Delivery& delivery : ready) delivery();
}

void Workers::wait() {
    std::unique_lock lock(mutex_);
    jobFinished_.wait(lock, [this] { return deliveries_.size() == undelivered_; });
}

void Workers::enqueue(Job job) {
    ++undelivered_;
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    jobQueued_.notify_one();
}

void Workers::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while jobs are queued, so the workers empty the
    // queue before they end.
    while (jobQueued_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Delivery delivery = job();
        lock.lock();
        deliveries_.push_back(std::move(delivery));
        jobFinished_.notify_all();
    }
}

}  // namespace brambleroo

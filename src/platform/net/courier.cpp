/*
 * Carries errands on one thread with a curl multi handle. Senders queue an errand under the mutex
 * and wake the thread, which in each round moves the transfers on, ends the finished and the
 * abandoned, fills the free places from the queue and sleeps until there is something to do. Trips
 * belong to that thread alone, so they need no lock.
 */
#include "platform/net/courier.h"

#include <curl/curl.h>

#include <algorithm>

namespace brambleroo {
namespace {

// The end of a long run sends some 85 requests at once; beyond this many they wait their turn.
constexpr std::size_t maximumTrips = 24;

// How soon a dropped handle is noticed, in milliseconds.
constexpr int abandonCheckInterval = 50;
constexpr int idleInterval = 60'000;

CURLM* makeMulti() {
    // A static, so curl's global set-up runs once, before the first multi handle is made.
    [[maybe_unused]] static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

Courier::Courier()
    : multi_(makeMulti(), [](void* multi) { curl_multi_cleanup(multi); }),
      thread_([this](const std::stop_token& stop) { serve(stop); }) {}

void Courier::send(Errand errand) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(errand));
    // Ends the thread's poll early; with no trips it could otherwise sleep for a minute.
    curl_multi_wakeup(multi_.get());
}

void Courier::serve(const std::stop_token& stop) {
    // A stop request must break the poll too, or joining the thread would wait out the interval.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
        endFinished();
        endAbandoned();
        // Comes after both endings, so the places they free are filled in the same round.
        startWaiting();
        const int interval = trips_.empty() ? idleInterval : abandonCheckInterval;
        curl_multi_poll(multi_.get(), nullptr, 0, interval, nullptr);
    }
    while (!trips_.empty()) end(trips_.begin(), false);
}

void Courier::startWaiting() {
    std::unique_lock lock(mutex_);
    while (!waiting_.empty() && trips_.size() < maximumTrips) {
        const Errand errand = std::move(waiting_.front());
        waiting_.pop_front();
        // Unlocked while reporting or setting up a transfer, so senders are not held up and a
        // report may itself send.
        lock.unlock();
        // Dropped while it waited: it gets an empty reply and never reaches the network.
        if (errand.abandoned()) {
            errand.report({});
        } else {
            trips_.push_back({errand, Transfer(errand.request)});
            curl_multi_add_handle(multi_.get(), trips_.back().transfer.handle());
        }
        lock.lock();
    }
}

void Courier::endFinished() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
        const auto handleOf = [](const Trip& trip) { return trip.transfer.handle(); };
        // The result is read before end removes the handle, which makes curl's message invalid.
        end(std::ranges::find(trips_, message->easy_handle, handleOf), message->data.result == CURLE_OK);
    }
}

void Courier::endAbandoned() {
    for (auto next = trips_.begin(); next != trips_.end();) {
        // Steps on before the trip is erased, which would invalidate its iterator.
        const auto trip = next++;
        if (trip->errand.abandoned()) end(trip, false);
    }
}

void Courier::end(std::list<Trip>::iterator trip, bool whole) {
    // The handle must leave the multi before erasing the trip destroys its transfer.
    curl_multi_remove_handle(multi_.get(), trip->transfer.handle());
    trip->errand.report(trip->transfer.takeReply(whole));
    trips_.erase(trip);
}

}  // namespace brambleroo

#pragma once

#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "platform/core/pinned.h"
#include "platform/net/transfer.h"

namespace brambleroo {

// The thread that carries requests, so that no name look-up or handshake holds up a frame.
class Courier : Pinned {
public:
    // Both functions are called on the courier's thread; `report` once, even for an abandoned errand.
    struct Errand {
        HttpRequest request;
        std::function<bool()> abandoned;
        std::function<void(HttpReply)> report;
    };

    Courier();

    // Errands start in the order in which they were sent.
    void send(Errand errand);

private:
    struct Trip {
        Errand errand;
        Transfer transfer;
    };

    void serve(const std::stop_token& stop);
    void startWaiting();
    void endFinished();
    void endAbandoned();
    void end(std::list<Trip>::iterator trip, bool whole);

    std::unique_ptr<void, void (*)(void*)> multi_;
    std::mutex mutex_;
    std::deque<Errand> waiting_;  // guarded by the mutex
    std::list<Trip> trips_;
    std::jthread thread_;  // last, so that it is joined first
};

}  // namespace brambleroo

#include "platform/net/http.h"

#include <algorithm>

#include "platform/net/address.h"
#include "platform/net/courier.h"

namespace brambleroo {
namespace {

using Method = HttpRequest::Method;

constexpr std::chrono::seconds headTimeLimit{5};

// Each conversion leaves in the reply's charge what its result holds. A failed reply holds nothing.
std::optional<std::string> textOf(HttpReply& reply) {
    if (!reply.succeeded()) return std::nullopt;
    return std::move(reply.body);
}

PicturePtr pictureOf(HttpReply& reply) {
    if (!reply.succeeded()) return nullptr;
    PicturePtr picture = decodePng(reply.body, Http::pictureBounds, &reply.charge);
    reply.body = {};
    // The packed bytes are freed by now, so the share shrinks or grows to the pixels alone, or to
    // nothing when decoding failed.
    reply.charge.resize(picture ? picture->pixels().size_bytes() : 0);
    return picture;
}

// A 404 counts as an answer here, though `succeeded` refuses it.
bool wasAnswered(const HttpReply& reply) {
    return reply.status != 0;
}

// A stand-in's reply is held to the limits that one from the network is.
HttpReply withinLimits(HttpReply reply, const ReplyLimits& limits) {
    reply.charge = limits.share();
    // The size is compared first, so a body that is too long is never charged; one of exactly
    // `largest` bytes passes.
    if (reply.body.size() > limits.largest || !reply.charge.grow(reply.body.size())) return {};
    return reply;
}

}  // namespace

Http::Http(StandIn standIn) : standIn_(std::move(standIn)) {}
Http::~Http() = default;

template <class Result, class Convert>
Handle Http::send(HttpRequest request, Priority priority, Convert convert, std::function<void(Result)> done) {
    Callback<Result> callback;
    Handle handle = callback.bind(std::move(done));
    const auto abandoned = [callback] { return callback.cancelled(); };
    const auto entry =
        outstanding_.emplace_back(std::make_shared<Outstanding>(Outstanding{abandoned, priority}));
    // For a network request this runs on the courier's thread, which keeps the decoding of
    // pictures off the game's.
    const auto report = [this, entry, callback, convert](HttpReply reply) {
        if (!reply.succeeded()) reply.charge = {};
        // The conversion may change the charge, so it must come before the charge is moved out.
        auto result = convert(reply);
        arrive(entry, std::move(reply.charge),
               [callback, result = std::move(result)]() mutable { callback.finish(std::move(result)); });
    };
    if (!isWebAddress(request.address)) {
        // Even this failure goes through `arrive`, so the handler waits for `deliver` and is not
        // called inside `send`.
        report({});
    } else if (standIn_) {
        report(withinLimits(standIn_(request), request.limits));
    } else {
        if (!courier_) courier_ = std::make_unique<Courier>();
        courier_->send({std::move(request), abandoned, report});
    }
    return handle;
}

Handle Http::get(std::string address, TextHandler done, ReplyLimits limits) {
    return send({.address = std::move(address), .limits = std::move(limits)}, Priority::foreground, textOf,
                std::move(done));
}

Handle Http::post(std::string address, std::string formBody, TextHandler done, ReplyLimits limits) {
    return send({.method = Method::post,
                 .address = std::move(address),
                 .formBody = std::move(formBody),
                 .limits = std::move(limits)},
                Priority::foreground, textOf, std::move(done));
}

Handle Http::picture(std::string address, std::function<void(PicturePtr)> done, ReplyLimits limits) {
    return send({.address = std::move(address), .limits = std::move(limits)}, Priority::foreground, pictureOf,
                std::move(done));
}

Handle Http::head(std::string address, Priority priority, std::function<void(bool)> done) {
    return send({Method::head, std::move(address), {}, headTimeLimit}, priority, wasAnswered,
                std::move(done));
}

void Http::deliver() {
    if (outstanding_.empty()) return;
    std::unique_lock lock(mutex_);
    // The queue is taken whole and the mutex released, because a handler may send a request that
    // reports at once, and `arrive` would then lock the mutex a second time.
    const auto ready = std::exchange(arrived_, {});
    lock.unlock();
    for (const auto& request : ready) {
        std::erase(outstanding_, request);
        request->delivery();
        // `ready` keeps the request alive until the loop ends, so its charge is given back here by
        // hand.
        request->charge = {};
    }
}

bool Http::busy() const {
    return std::ranges::any_of(outstanding_, isAwaited);
}

void Http::wait(std::chrono::milliseconds patience) {
    // A request that has its delivery has ended, even if its handler is still to be called.
    const auto isUnderWay = [](const auto& request) { return isAwaited(request) && !request->delivery; };
    std::unique_lock lock(mutex_);
    arrival_.wait_for(lock, patience, [&] { return std::ranges::none_of(outstanding_, isUnderWay); });
}

void Http::arrive(std::shared_ptr<Outstanding> request, ByteBudget::Share charge,
                  std::function<void()> delivery) {
    const std::lock_guard lock(mutex_);
    request->delivery = std::move(delivery);
    request->charge = std::move(charge);
    arrived_.push_back(std::move(request));
    arrival_.notify_all();
}

bool Http::isAwaited(const std::shared_ptr<Outstanding>& request) {
    return request->priority == Priority::foreground && !request->abandoned();
}

}  // namespace brambleroo

#include "server/router.h"

#include <algorithm>
#include <array>

#include "server/log.h"
#include "server/refusal.h"

namespace brambleroo::server {
namespace {

constexpr int hashingThreads = 2;  // 64 MiB each
constexpr size_t quickLaneLength = 1024;
constexpr size_t passwordLaneLength = 128;
constexpr size_t mailLaneLength = 16;

// The password lane's two queues: sign-ins never wait behind a flood of registrations, nor these behind them.
constexpr size_t signIns = 0;
constexpr size_t accountChanges = 1;
constexpr size_t passwordQueueCount = 2;

}  // namespace

struct Router::Script {
    std::string_view name;
    protocol::Form (*run)(const Arcade&, const Variables&);
    WorkQueue Router::*lane;
    size_t queue = 0;
};

// One thread keeps the ledger lane in order of arrival: a game box shows the sync that came before it.
Router::Router(Arcade arcade, const protocol::CipherSettings& cipher,
               const std::filesystem::path& servedFolder)
    : arcade_(std::move(arcade)),
      cipher_(cipher),
      files_(servedFolder),
      fileLane_(1, quickLaneLength),
      ledgerLane_(1, quickLaneLength),
      passwordLane_(hashingThreads, passwordLaneLength, passwordQueueCount),
      mailLane_(1, mailLaneLength) {}

void Router::dispatch(std::shared_ptr<Exchange> exchange) {
    const Script* script = findScript(exchange->request.path);
    WorkQueue& lane = script != nullptr ? this->*script->lane : fileLane_;
    lane.offer([this, exchange = std::move(exchange)] { exchange->response = answer(exchange->request); },
               script != nullptr ? script->queue : 0);
}

void Router::close() {
    for (WorkQueue* lane : {&fileLane_, &ledgerLane_, &passwordLane_, &mailLane_}) lane->close();
}

const Router::Script* Router::findScript(std::string_view path) {
    namespace name = protocol::script;
    static constexpr std::array<Script, 10> table{{
        {name::login, scripts::login, &Router::passwordLane_, signIns},
        {name::newAccount, scripts::newAccount, &Router::passwordLane_, accountChanges},
        {name::userMaintenance, scripts::userMaintenance, &Router::passwordLane_, accountChanges},
        {name::forgotPassword, scripts::forgotPassword, &Router::mailLane_},
        {name::newAmounts, scripts::newAmounts, &Router::ledgerLane_},
        {name::socialMediaPoints, scripts::socialMediaPoints, &Router::ledgerLane_},
        {name::gameTransaction, scripts::gameTransaction, &Router::ledgerLane_},
        {name::updateSocialMedia, scripts::updateSocialMedia, &Router::ledgerLane_},
        {name::syncGame, scripts::syncGame, &Router::ledgerLane_},
        {name::gameBox, scripts::gameBox, &Router::ledgerLane_},
    }};
    if (!path.starts_with(protocol::scriptFolder)) return nullptr;
    const auto found = std::ranges::find(table, path.substr(protocol::scriptFolder.size()), &Script::name);
    return found != table.end() ? &*found : nullptr;
}

HttpResponse Router::answer(const HttpRequest& request) const try {
    const Script* script = findScript(request.path);
    if (script == nullptr) return files_.serve(request);
    return {HttpStatus::ok, run(*script, request).encode(), std::string(protocol::formContentType)};
} catch (const HttpError& mistake) {
    return mistake.response();
} catch (const std::exception& trouble) {
    logLine(trouble.what());
    return {HttpStatus::internalError, "The server is in trouble"};
}

protocol::Form Router::run(const Script& script, const HttpRequest& request) const try {
    if (request.method != "POST")
        throw HttpError(HttpStatus::methodNotAllowed, "Scripts are called with POST");
    auto variables = cipher_.openRequest(request.body);
    if (!variables) throw HttpError(HttpStatus::badRequest, "A value does not decipher");
    return script.run(arcade_, Variables(std::move(*variables)));
} catch (const Refusal& refusal) {
    return {{"result", refusal.what()}};
}

}  // namespace brambleroo::server

#pragma once

#include <memory>

#include "protocol/cipher.h"
#include "server/http/http_server.h"
#include "server/http/static_files.h"
#include "server/http/work_queue.h"
#include "server/scripts/scripts.h"

namespace brambleroo::server {

// Sends each request to its script or file. Work of each kind waits in a lane of its own, so that neither
// hashing nor a slow mail server holds up an award, and a full lane answers 503 rather than grow.
class Router {
public:
    Router(Arcade arcade, const protocol::CipherSettings& cipher, const std::filesystem::path& servedFolder);

    void dispatch(std::shared_ptr<Exchange> exchange);
    // The same at once, on the calling thread.
    HttpResponse answer(const HttpRequest& request) const;
    // Finishes the requests under way and turns all others away.
    void close();

private:
    struct Script;

    static const Script* findScript(std::string_view path);
    protocol::Form run(const Script& script, const HttpRequest& request) const;

    Arcade arcade_;
    protocol::Cipher cipher_;
    StaticFiles files_;
    WorkQueue fileLane_;
    WorkQueue ledgerLane_;
    WorkQueue passwordLane_;
    WorkQueue mailLane_;
};

}  // namespace brambleroo::server

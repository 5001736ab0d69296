#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "protocol/cipher.h"

namespace brambleroo {

// Talks to an arcade server from outside the game and waits for the answers. For one thread at a time.
class ArcadeCaller {
public:
    struct Request {
        std::string path;                 // sent as it stands
        std::optional<std::string> body;  // a POST when there is one
        std::vector<std::string> headers;
    };
    struct Response {
        long status = 0;  // 0 when nothing came back
        std::string body;

        protocol::Form variables() const { return protocol::Form::decode(body).value_or(protocol::Form{}); }
    };

    explicit ArcadeCaller(std::string url, const protocol::CipherSettings& cipher = {});

    // The request that calls a script with these variables, enciphered.
    Request seal(std::string_view script, const protocol::Form& variables);
    Response send(const Request& request) { return sendAll({request}).front(); }
    // All at once, each on a connection of its own. The responses are in the order of the requests.
    std::vector<Response> sendAll(const std::vector<Request>& requests);
    // The script's reply. Throws unless the status is 200.
    protocol::Form call(std::string_view script, const protocol::Form& variables);

    // Registers `name`@example.org and returns the user id. Throws when that is refused.
    std::string createAccount(const std::string& name, const std::string& password);
    protocol::Form signIn(const std::string& name, const std::string& password);
    protocol::Form earn(const std::string& userID, const std::string& gameID, const std::string& awardID);

private:
    std::string url_;
    protocol::Cipher cipher_;
    std::minstd_rand random_;
    std::shared_ptr<void> connections_;
};

}  // namespace brambleroo

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/form.h"
#include "support/scripted_server.h"

namespace brambleroo {

// A scripted server that serves the arcade's real files and reads its cipher. Until told otherwise it signs
// anybody in as `userID` and keeps every record.
class ScriptedArcade : public ScriptedServer {
public:
    static constexpr const char* userID = "u7";

    ScriptedArcade();

    static std::string pathOf(std::string_view script);
    static protocol::Form welcome(const std::string& user = userID);

    void reply(std::string_view script, const protocol::Form& variables) {
        reply(script, {.body = variables.encode()});
    }
    void reply(std::string_view script, Reply reply) { on(pathOf(script), std::move(reply)); }

    // The next call of the script, made by `trigger`, is answered only once it is released.
    Request hold(std::string_view script, const protocol::Form& variables,
                 const std::function<void()>& trigger);

    // The deciphered variables of each call so far.
    std::vector<protocol::Form> calls(std::string_view script) const;
};

// Ways in which an answer fails to be one.
std::vector<ScriptedServer::Reply> brokenReplies(const protocol::Form& intended);

}  // namespace brambleroo

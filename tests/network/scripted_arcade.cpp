#include "network/scripted_arcade.h"

#include "protocol/arcade.h"
#include "protocol/cipher.h"
#include "support/game_setup.h"

namespace brambleroo {

using protocol::Form;

ScriptedArcade::ScriptedArcade() {
    serveFolder(std::string(protocol::arcadeFolder), contentFolder / "arcade");
    reply(protocol::script::login, welcome());
    reply(protocol::script::syncGame, Form{{"result", "KEEP"}});
}

std::string ScriptedArcade::pathOf(std::string_view script) {
    return std::string(protocol::scriptFolder).append(script);
}

Form ScriptedArcade::welcome(const std::string& user) {
    return {{"result", "success"}, {"userID", user}, {"userName", "Hazel"},  {"totalXP", "120"},
            {"currentXP", "70"},   {"rank", "1"},    {"rankName", "Sprout"}, {"numberOfGames", "0"}};
}

ScriptedServer::Request ScriptedArcade::hold(std::string_view script, const Form& variables,
                                             const std::function<void()>& trigger) {
    const std::size_t before = requests(pathOf(script)).size();
    reply(script, {.body = variables.encode(), .held = true});
    trigger();
    return awaitRequests(pathOf(script), before + 1).back();
}

std::vector<Form> ScriptedArcade::calls(std::string_view script) const {
    const protocol::Cipher cipher({});
    std::vector<Form> variables;
    for (const Request& request : requests(pathOf(script)))
        variables.push_back(cipher.openRequest(request.body).value());
    return variables;
}

std::vector<ScriptedServer::Reply> brokenReplies(const Form& intended) {
    using Fault = ScriptedServer::Fault;
    const std::string body = intended.encode();
    return {{.body = body, .fault = Fault::hangUp},       {.body = body, .fault = Fault::cutOff},
            {.body = body, .fault = Fault::garbage},      {.body = body, .status = 500},
            {.body = "<html>Pay for the hotspot</html>"}, {.body = std::string("\xff\0%z=&", 6)}};
}

}  // namespace brambleroo

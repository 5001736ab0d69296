#pragma once

#include <gmock/gmock.h>

#include <csignal>

#include "protocol/arcade.h"
#include "protocol/game_state_record.h"
#include "support/running_arcade.h"

namespace brambleroo::server {

using protocol::Form;
using Request = ArcadeCaller::Request;
using Response = ArcadeCaller::Response;
namespace script = protocol::script;

inline const std::string password = "open sesame";
inline const Form hazelsEmail{{"email", "Hazel"}, {"email2", "example.org"}};

inline size_t countSuccesses(const std::vector<Response>& responses) {
    return std::ranges::count(responses, "success",
                              [](const Response& one) { return one.variables().text("result"); });
}

// The real program with one player, Hazel. Every test ends by checking that it stops cleanly and has logged
// no secret.
class ArcadeTest : public testing::Test {
protected:
    explicit ArcadeTest(Environment environment = {}) : arcade(std::move(environment)) {}

    void TearDown() override {
        EXPECT_EQ(arcade.process().stop(SIGTERM), 0) << arcade.process().errors();
        const std::string log = arcade.process().output() + arcade.process().errors();
        for (const std::string& secret : {password, hazel, protocol::CipherSettings{}.encryptionKey}) {
            EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
        }
    }

    Form profile() { return caller.signIn("Hazel", password); }
    bool signsInWith(const std::string& attempt) {
        return caller.signIn("Hazel", attempt).find("result") == "success";
    }
    std::string resultOf(std::string_view name, const Form& variables) {
        return caller.call(name, variables).text("result");
    }

    Request award(const std::string& gameID, const std::string& awardID) {
        return caller.seal(script::gameTransaction,
                           {{"userID", hazel}, {"gameID", gameID}, {"awardID", awardID}});
    }
    Form sync(const std::string& information) {
        return caller.call(script::syncGame, {{"information", information}});
    }
    Form sync(const protocol::Progress& progress) {
        return sync(protocol::recordText(buildRecord(progress, 0)));
    }

    RunningArcade arcade;
    ArcadeCaller caller = arcade.caller();
    std::string hazel = caller.createAccount("Hazel", password);
};

}  // namespace brambleroo::server

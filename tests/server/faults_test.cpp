#include <future>

#include "server/arcade_fixture.h"
#include "server/storage/database.h"
#include "support/wait_until.h"

namespace brambleroo::server {
namespace {

using Faults = ArcadeTest;

TEST_F(Faults, ABadRequestGetsA4xxAndChangesNothing) {
    const Request good = award("1", "4");
    const Form variables{{"userID", hazel}, {"gameID", "1"}, {"awardID", "4"}};
    ArcadeCaller stranger(arcade.url(), {.encryptionKey = "another pass phrase"});
    const std::pair<Request, long> cases[] = {
        {{good.path, variables.encode()}, 400},
        {stranger.seal(script::gameTransaction, variables), 400},
        {{good.path, *good.body + "qU"}, 400},
        {{good.path, *good.body + "&%"}, 400},
        {{good.path, *good.body + "&" + *caller.seal("", {{"pointCost", "1"}}).body}, 400},
        {{good.path, *good.body + std::string(1 << 20, '&')}, 413},
        {{good.path, *good.body + std::string(1 << 20, '&'), {"Transfer-Encoding: chunked"}}, 413},
        {{good.path + "?" + *good.body}, 405},
        {{good.path, good.body, {"X-Padding: " + std::string(4096, 'x')}}, 431},
    };
    for (const auto& [request, status] : cases) {
        const Response response = caller.send(request);
        EXPECT_EQ(response.status, status) << response.body;
        EXPECT_EQ(response.variables().find("result"), std::nullopt);
    }
    EXPECT_EQ(profile().text("totalXP"), "0");
}

TEST_F(Faults, EveryVariableOfEveryScriptIsRequired) {
    const std::pair<std::string_view, std::vector<std::string>> scripts[] = {
        {script::newAmounts, {"gameID"}},
        {script::login, {"userName", "password"}},
        {script::newAccount, {"email", "email2", "userName", "password", "password2"}},
        {script::forgotPassword, {"email", "email2"}},
        {script::syncGame, {"information"}},
        {script::gameTransaction, {"userID", "gameID", "awardID"}},
        {script::gameTransaction, {"userID", "pointCost"}},
        {script::updateSocialMedia, {"userID", "fbInviteDate"}},
        {script::socialMediaPoints, {"gameID"}},
        {script::userMaintenance, {"userName", "password", "newPassword"}},
        {script::gameBox, {"gameID", "userID"}},
    };
    for (const auto& [name, required] : scripts) {
        for (const std::string& missing : required) {
            Form variables;
            for (const std::string& key : required) variables.set(key == missing ? "other" : key, "x");
            EXPECT_EQ(caller.send(caller.seal(name, variables)).status, 400)
                << name << " without " << missing;
        }
    }
}

TEST_F(Faults, TroubleWithTheDatabaseIsA5xxAndPasses) {
    {
        Database database(arcade.dataFolder() / "arcade.sqlite");
        const Transaction lockedByAnother(database);
        const Request signIn = caller.seal(script::login, {{"userName", "Hazel"}, {"password", password}});
        for (const Response& response : caller.sendAll({signIn, award("1", "4")})) {
            EXPECT_EQ(response.status, 500);
            EXPECT_EQ(response.variables().find("result"), std::nullopt);
        }
    }
    EXPECT_EQ(profile().text("totalXP"), "0");
}

TEST_F(Faults, StoppingUnderAFloodOfSignInsRefusesNoneOfThem) {
    const std::vector flood(200, caller.seal(script::login, {{"userName", "Hazel"}, {"password", password}}));
    auto responses = std::async(std::launch::async, [&] { return arcade.caller().sendAll(flood); });
    const auto descriptors = "/proc/" + std::to_string(arcade.process().id()) + "/fd";
    waitUntil("the flood",
              [&] { return std::ranges::distance(std::filesystem::directory_iterator(descriptors)) > 50; });

    EXPECT_EQ(countSuccesses({caller.send(award("1", "1"))}), 1);
    EXPECT_EQ(arcade.process().stop(SIGTERM), 0);
    for (const Response& response : responses.get()) {
        EXPECT_EQ(response.variables().text("result"), response.status == 200 ? "success" : "");
    }
}

TEST_F(Faults, AServerThatCannotStartSaysWhyInOneLine) {
    const TempFolder scratch;
    scratch.write("garbage/arcade.sqlite", std::string(4096, 'x'));
    scratch.write("content/arcade/Games/1/game.json", R"({"title": "Half", "inventoryCount": -1})");
    const std::string taken = arcade.url().substr(std::size("http://") - 1);
    const struct {
        const char* reason;
        std::string data;
        std::string listen = "127.0.0.1:0";
        Environment environment = {};
    } cases[] = {
        {"Address already in use", "new", taken},
        {"expected HOST:PORT", "new", "127.0.0.1:65536"},
        {"not a database", "garbage"},
        {"Not a directory", "garbage/arcade.sqlite"},
        {.reason = "BRAMBLEROO_PASS_PHRASE", .environment = {{"BRAMBLEROO_PASS_PHRASE", "short"}}},
        {.reason = "BRAMBLEROO_SMTP_URL", .environment = {{"BRAMBLEROO_SMTP_URL", "file:///mail"}}},
        {.reason = "game.json: \"inventoryCount\"",
         .environment = {{"BRAMBLEROO_CONTENT_DIR", scratch / "content"}}},
    };
    for (const auto& [reason, data, listen, environment] : cases) {
        ChildProcess server({RunningArcade::program(), "--data-dir", scratch / data, "--listen", listen},
                            environment);
        EXPECT_EQ(server.wait(), 1) << reason;
        EXPECT_EQ(server.output(), "");
        EXPECT_THAT(server.errors(), testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(server.errors(), '\n'), 1);
    }
    EXPECT_EQ(contentsOf(scratch / "garbage/arcade.sqlite"), std::string(4096, 'x'));
}

}  // namespace
}  // namespace brambleroo::server

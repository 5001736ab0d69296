// Hostile clients against the real server, briefly. The environment sets their full size:
//   SLOW_CLIENTS=2000 SLOW_SECONDS=70 REGISTRATION_FLOOD=300 scripts/test release -R Attacks
#include <iostream>
#include <span>
#include <thread>

#include "server/arcade_fixture.h"
#include "server/slow_clients.h"
#include "support/dials.h"
#include "support/wait_until.h"

namespace brambleroo::server {
namespace {

using namespace std::chrono_literals;

constexpr int slowClientsPerAddress = 25;

class Attacks : public ArcadeTest {
protected:
    long openDescriptors() {
        const auto folder = "/proc/" + std::to_string(arcade.process().id()) + "/fd";
        return std::ranges::distance(std::filesystem::directory_iterator(folder));
    }

    Request signIn(const std::string& attempt) {
        return caller.seal(script::login, {{"userName", "Hazel"}, {"password", attempt}});
    }
};

TEST_F(Attacks, SlowClientsLeaveRoomForEveryOrdinaryRequest) {
    const long count = dial("SLOW_CLIENTS", 1000);
    // The server, started with the same limit, keeps some of its files for other things.
    if (const long files = raiseOpenFileLimit(); files < count + 256) {
        GTEST_SKIP() << count << " slow clients need more open files than the " << files << " allowed here";
    }
    SlowClients slow(arcade.url(), static_cast<int>(count), slowClientsPerAddress);
    const std::vector ordinary{award("1", "1"), Request{"/QuillomarArcade/Games/1/gameIcon.png"},
                               signIn(password)};
    waitUntil("the server to hold every slow client", [&] { return openDescriptors() >= slow.count(); });
    int sent = 0, answered = 0;
    for (long second = 0; second < dial("SLOW_SECONDS", 3); ++second) {
        slow.step();
        for (const Response& response : caller.sendAll(ordinary)) {
            ++sent;
            answered += response.status == 200 &&
                        response.variables().find("result").value_or("success") == "success";
        }
        std::this_thread::sleep_for(1s);
    }
    std::cout << slow.count() << " slow clients, cut " << slow.closedSoFar() << " times; answered "
              << answered << " of " << sent << " ordinary requests\n";
    EXPECT_EQ(answered, sent);
}

// The sign-ins come last, behind the registrations.
TEST_F(Attacks, ARegistrationFloodLeavesEverySignInItsRealAnswer) {
    const Form taken{{"email", "Hazel2"},
                     {"email2", "example.org"},
                     {"userName", "hazel"},
                     {"password", password},
                     {"password2", password}};
    const auto floodSize = dial("REGISTRATION_FLOOD", 200);
    std::vector requests(floodSize, caller.seal(script::newAccount, taken));
    for (int attempt = 0; attempt < 11; ++attempt)
        requests.push_back(signIn(attempt % 4 ? password : "sesame"));

    const std::vector<Response> answers = caller.sendAll(requests);
    size_t real = 0;
    for (size_t index = floodSize; index < answers.size(); ++index) {
        const char* expected = (index - floodSize) % 4 ? "success" : "Wrong username or password";
        real += answers[index].variables().find("result") == expected;
    }
    std::cout << real << " of " << answers.size() - floodSize << " sign-ins got their real answer during "
              << floodSize << " registrations\n";
    EXPECT_EQ(real, answers.size() - floodSize);
    for (const Response& response : std::span(answers).first(floodSize)) {
        EXPECT_EQ(response.variables().find("result"),
                  response.status == 200 ? std::optional("That username is taken") : std::nullopt)
            << response.status;
    }
}

}  // namespace
}  // namespace brambleroo::server

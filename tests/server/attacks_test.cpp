// Hostile clients against the real server, briefly. The environment sets their full size:
//   SLOW_CLIENTS=2000 SLOW_SECONDS=70 REGISTRATION_FLOOD=300 scripts/test release -R Attacks
#include <future>
#include <iostream>
#include <thread>

#include "journeys/dials.h"
#include "server/arcade_fixture.h"
#include "server/slow_clients.h"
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
    raiseOpenFileLimit();
    SlowClients slow(arcade.url(), static_cast<int>(dial("SLOW_CLIENTS", 1000)), slowClientsPerAddress);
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

}  // namespace
}  // namespace brambleroo::server

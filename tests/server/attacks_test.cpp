// Hostile clients against the real server, briefly. The environment sets their full size:
//   SLOW_CLIENTS=2000 SLOW_SECONDS=70 REGISTRATION_FLOOD=300 IDLE_CROWD=20000 CONNECTED_CROWD=17500
//       scripts/test release -R Attacks
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <span>
#include <thread>

#include "server/arcade_fixture.h"
#include "server/idle_crowd.h"
#include "server/slow_clients.h"
#include "support/dials.h"
#include "support/wait_until.h"

// Null unless AddressSanitizer keeps the heap: then the server, built alike, keeps what it frees for a while.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace brambleroo::server {
namespace {

using namespace std::chrono_literals;

constexpr int slowClientsPerAddress = 25;
constexpr int idleCrowdAddresses = 200;
// What the server may still hold, beyond its idle size, once an idle crowd has gone: the memory of a few
// hundred connections. It gives the rest back at its next round of chores, which is waited for as long as a
// hang would take, however late a busy machine lets it come.
constexpr double memoryLeftByCrowd = 8;  // MiB
constexpr double hangLimit = 60;         // seconds
const bool sanitized = __sanitizer_get_current_allocated_bytes != nullptr;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Attacks : public ArcadeTest {
protected:
    long openDescriptors() {
        const auto folder = "/proc/" + std::to_string(arcade.process().id()) + "/fd";
        return std::ranges::distance(std::filesystem::directory_iterator(folder));
    }

    double residentMebibytes() { return arcade.process().mebibytes("VmRSS"); }

    Request signIn(const std::string& attempt) {
        return caller.seal(script::login, {{"userName", "Hazel"}, {"password", attempt}});
    }

    // `count` connections from 200 addresses ask once and sit idle while 10 players sign in, each of whom
    // must be answered; then the server must give back the crowd's memory.
    void signInBesideAnIdleCrowd(long count, IdleCrowd::Gathering gathering) {
        const int perAddress = static_cast<int>((count + idleCrowdAddresses - 1) / idleCrowdAddresses);
        if (const long files = raiseOpenFileLimit(); files < count + 64) {
            GTEST_SKIP() << count << " idle clients need more open files than the " << files
                         << " allowed here";
        }
        const long descriptors = openDescriptors();
        const double idle = residentMebibytes();
        double crowded = 0, slowest = 0;
        int signedIn = 0;
        {
            IdleCrowd crowd(arcade.url(), "/QuillomarArcade/Games/time.txt", static_cast<int>(count),
                            perAddress, 2, gathering);
            crowded = residentMebibytes();
            const int closedBefore = crowd.closedSoFar();
            for (int attempt = 0; attempt < 10; ++attempt) {
                const auto start = std::chrono::steady_clock::now();
                signedIn += arcade.caller().signIn("Hazel", password).find("result") == "success";
                slowest = std::max(slowest, secondsSince(start));
            }
            const int closedAfter = crowd.closedSoFar();
            std::cout << crowd.answered() << " of " << count << " idle clients answered, " << closedBefore
                      << " closed by the server before 10 sign-ins and " << closedAfter
                      << " after them; the slowest sign-in took " << slowest << " s\n";
            // Each sign-in may close an idle client to get in. Had they waited for the idle limit instead, it
            // would have closed thousands.
            EXPECT_LT(closedAfter - closedBefore, 100);
        }
        waitUntil("the crowd to be gone", [&] { return openDescriptors() < descriptors + 8; });
        const auto gone = std::chrono::steady_clock::now();
        while (!sanitized && residentMebibytes() > idle + memoryLeftByCrowd && secondsSince(gone) < hangLimit)
            std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(1s);  // for the memory to settle, should it be given back just now
        const double after = residentMebibytes();
        std::cout << "the server's memory: " << idle << " MiB idle, " << crowded << " MiB with the crowd, "
                  << after << " MiB after it\n";
        EXPECT_EQ(signedIn, 10);
        EXPECT_TRUE(sanitized || after <= idle + memoryLeftByCrowd) << after << " MiB after the crowd";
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

// Each of the crowd has asked once and sits idle, kept alive. Its memory is given back once it has gone.
TEST_F(Attacks, AnIdleCrowdLeavesRoomForEverySignIn) {
    signInBesideAnIdleCrowd(dial("IDLE_CROWD", 2000), IdleCrowd::Gathering::askingOnArrival);
}

// The crowd takes every connection that it can before any of it asks, and the rest wait to be let in. Then
// each asks once and sits idle.
TEST_F(Attacks, ACrowdThatConnectsBeforeItAsksLeavesRoomForEverySignIn) {
    signInBesideAnIdleCrowd(dial("CONNECTED_CROWD", 2000), IdleCrowd::Gathering::connectingAllFirst);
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

#include <gmock/gmock.h>

#include <thread>

#include "server/http/http_server.h"
#include "server/http/work_queue.h"
#include "server/idle_crowd.h"
#include "server/slow_clients.h"
#include "support/arcade_caller.h"
#include "support/wait_until.h"

namespace brambleroo::server {
namespace {

using namespace std::chrono_literals;

// An HttpServer with small limits that answers every request at once, the way the router does: from a queue.
class HttpLimitsTest : public testing::Test {
protected:
    explicit HttpLimitsTest(std::chrono::seconds wholeRequest = 1s)
        : limits{.connections = 64, .connectionsPerAddress = 8, .wholeRequest = wholeRequest} {}

    bool answersAnOrdinaryRequest() { return ArcadeCaller(http.url()).send({"/anything"}).status == 200; }

    // Steps the slow clients, each a few bytes a second, until the server has closed `count` of them. Any
    // limit on the size of a head would take minutes to reach.
    void stepUntilClosed(SlowClients& clients, int count) {
        waitUntil("the server to close " + std::to_string(count) + " slow clients", [&] {
            clients.step();
            std::this_thread::sleep_for(200ms);
            return clients.closedAtLeastOnce() >= count;
        });
    }

    const HttpLimits limits;
    WorkQueue queue{1, 64};
    HttpServer http{listenOn("127.0.0.1:0"),
                    [this](std::shared_ptr<Exchange> exchange) {
                        queue.offer([exchange] { exchange->response = {HttpStatus::ok, "hello"}; });
                    },
                    limits};
};

TEST_F(HttpLimitsTest, ARequestTrickledInIsCutAtItsDeadline) {
    SlowClients clients(http.url(), 4, 4);  // two heads, two bodies
    stepUntilClosed(clients, 4);
    EXPECT_TRUE(answersAnOrdinaryRequest());
}

TEST_F(HttpLimitsTest, OneAddressCannotTakeEveryConnection) {
    SlowClients crowd(http.url(), 40, 40);
    stepUntilClosed(crowd, 40 - limits.connectionsPerAddress);
    SlowClients neighbours(http.url(), 3 * limits.connectionsPerAddress, limits.connectionsPerAddress, 3);
    neighbours.step();
    for (int request = 0; request < 5; ++request) EXPECT_TRUE(answersAnOrdinaryRequest());
    EXPECT_EQ(neighbours.closedSoFar(), 0);
}

// Idle connections that the deadline of their next request leaves alone while the test runs.
class IdleLimitsTest : public HttpLimitsTest {
protected:
    IdleLimitsTest() : HttpLimitsTest(30s) {}
};

// The two crowds fill every connection. Without room made for it, an ordinary request would wait for the
// deadline to close them all.
TEST_F(IdleLimitsTest, IdleConnectionsMakeRoomForNewOnesLongestIdleFirst) {
    const int half = static_cast<int>(limits.connections / 2);
    IdleCrowd longestIdle(http.url(), "/anything", half, limits.connectionsPerAddress);
    IdleCrowd lastIdle(http.url(), "/anything", half, limits.connectionsPerAddress,
                       2 + half / limits.connectionsPerAddress);
    for (int request = 0; request < 5; ++request) EXPECT_TRUE(answersAnOrdinaryRequest());
    EXPECT_EQ(longestIdle.answered() + lastIdle.answered(), 2 * half);
    const int closed = longestIdle.closedSoFar();
    EXPECT_GT(closed, 0);
    EXPECT_LT(closed, half / 2);
    EXPECT_EQ(lastIdle.closedSoFar(), 0);
}

// The crowd takes every connection, with more of it waiting to be let in, before any of it asks; then each
// asks once and sits idle. No new connection comes in to make room, so going idle must: otherwise every
// request would wait for the idle limit to close the whole crowd.
TEST_F(IdleLimitsTest, AFullHouseThatGoesIdleMakesRoomForNewConnections) {
    const int count = static_cast<int>(limits.connections + limits.connectionsPerAddress);
    IdleCrowd crowd(http.url(), "/anything", count, limits.connectionsPerAddress, 2,
                    IdleCrowd::Gathering::connectingAllFirst);
    const auto start = std::chrono::steady_clock::now();
    for (int request = 0; request < 5; ++request) EXPECT_TRUE(answersAnOrdinaryRequest());
    EXPECT_LT(std::chrono::steady_clock::now() - start, limits.idle / 2);
    EXPECT_EQ(crowd.answered(), count);
    EXPECT_LT(crowd.closedSoFar(), count / 2);
}

}  // namespace
}  // namespace brambleroo::server

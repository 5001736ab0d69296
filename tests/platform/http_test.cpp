/*
 * Sends a Platform's web requests to a scripted local server and checks what each handler is told,
 * and when. A reply first arrives, then waits until a frame or an explicit `deliver` hands it to
 * its handler, so a test can look at the state in between. Replies that the server answers freely
 * are collected with `settle`, those that it holds back with `deliverUntil`. A failure is heard as
 * an empty value, and dropping a Handle silences its request, so tests keep their handles until
 * the reply is in. Copies of a budget share one count, which a test reads from its own copy.
 */
#include <gmock/gmock.h>

#include "platform/display/png.h"
#include "platform/files/disk.h"
#include "platform/net/transfer.h"
#include "platform/platform.h"
#include "support/packed_picture.h"
#include "support/scripted_server.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Fault = ScriptedServer::Fault;
using Text = std::optional<std::string>;

const std::filesystem::path artFolder = BRAMBLEROO_SOURCE_DIR "/content/BUNDLED_CONTENT/Art";
constexpr std::size_t kib = 1024;

class Requesting : public testing::Test {
protected:
    std::string at(const std::string& path) const { return server.address() + path; }
    // The handler keeps a pointer to the fixture and appends in the order of delivery, so tests
    // can compare the order of replies as well as their contents.
    Http::TextHandler note() {
        return [this](Text reply) { replies.push_back(std::move(reply)); };
    }
    // Arrival and delivery are separate steps: the wait brings the replies in, and the frame then
    // calls their handlers. Nothing may be left over, so a test with a reply still held back
    // cannot use this.
    void settle() {
        platform.awaitArrivals(60s);
        platform.runFrame();
        EXPECT_FALSE(platform.busy());
    }
    // For what `settle` does not wait for. It takes no frames, so no timer runs.
    void deliverUntil(const std::function<bool()>& done) {
        // The condition is tested before the first delivery, and the deadline turns a reply that
        // never comes into a failed test instead of an endless loop.
        for (const auto limit = std::chrono::steady_clock::now() + 30s; !done(); platform.http.deliver()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            std::this_thread::sleep_for(1ms);
        }
    }
    // Fetches one address from start to finish. The handle lives until the reply is in, and `at`
    // throws if no handler was called, which keeps a missing call apart from a failed request.
    Text fetch(const std::string& address) {
        replies.clear();
        const Handle request = platform.http.get(address, note());
        EXPECT_TRUE(platform.busy());
        EXPECT_THAT(replies, IsEmpty());
        settle();
        return replies.at(0);
    }

    // Declared before the platform, whose settings take its address during construction; it is
    // therefore also destroyed after the platform.
    ScriptedServer server;
    Platform platform{{.settings = {.serverAddress = server.address()}}};
    std::vector<Text> replies;
};

TEST_F(Requesting, APostCarriesItsFormAndBringsBackTheReply) {
    server.on("/login", {"result=success"});
    const Handle request = platform.http.post(at("/login"), "name=a%20b", note());
    settle();

    EXPECT_THAT(replies, ElementsAre("result=success"));
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "name=a%20b");
    EXPECT_THAT(seen.head, HasSubstr("Content-Type: application/x-www-form-urlencoded"));
}

// An empty reply and a failed one must stay distinct: the 204 gives an empty string, while the
// failures give no string at all.
TEST_F(Requesting, OnlyAWholeReplyWithAGoodStatusSucceeds) {
    const std::string localFile = "file://" + (artFolder / "gpCoin.png").string();
    // Exactly the maximum still succeeds, and one more character fails.
    const std::string largest(HttpReply::maximumSize, 'x');
    server.on("/target", {"moved"});
    const std::tuple<const char*, ScriptedServer::Reply, Text> cases[] = {
        {"empty", {.status = 204}, ""},
        {"redirected", {.status = 302, .location = "/target"}, "moved"},
        {"largest", {largest}, largest},
        {"too large", {largest + 'x'}, {}},
        {"not found", {"sorry", 404}, {}},
        {"server error", {"result=success", 500}, {}},
        {"redirected for ever", {.status = 302, .location = "/case"}, {}},
        {"redirected to a file", {.status = 302, .location = localFile}, {}},
        {"hung up", {.fault = Fault::hangUp}, {}},
        {"cut off", {.body = "coins=1000", .fault = Fault::cutOff}, {}},
        {"no HTTP", {.body = "result=success", .fault = Fault::garbage}, {}},
    };
    // The path is scripted anew for each case, so the endless redirect to "/case" leads back to
    // itself.
    for (const auto& [name, reply, expected] : cases) {
        server.on("/case", reply);
        EXPECT_TRUE(fetch(at("/case")) == expected) << name;
    }
    // The temporary server is gone once this statement ends, which leaves an address where it no
    // longer listens.
    const std::string closedPort = ScriptedServer().address();
    for (const std::string& address : {localFile, closedPort, std::string("/no/server")})
        EXPECT_EQ(fetch(address), std::nullopt) << address;
}

// A form may hold a password: it must reach no server but the one that it was posted to.
TEST_F(Requesting, APostFollowsARedirectOnlyWithinItsOwnServer) {
    ScriptedServer elsewhere;
    elsewhere.on("/target", {"stolen"});
    server.onEach("/target",
                  [](const auto& request) { return ScriptedServer::Reply{"got " + request.body}; });
    // The same server and port under another host name. It must count as a different server,
    // although a request sent there would arrive at this one.
    std::string otherName = at("/target");
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    const std::tuple<int, std::string, Text> cases[] = {
        {307, "/target", "got secret"},
        {308, at("/target"), "got secret"},
        {307, elsewhere.address() + "/target", {}},
        {308, elsewhere.address() + "/target", {}},
        {303, elsewhere.address() + "/target", {}},
        {307, otherName, {}},
        {307, otherName.substr(5), {}},  // "//localhost:..."
    };
    for (const auto& [status, location, expected] : cases) {
        server.on("/case", {.status = status, .location = location});
        replies.clear();
        const Handle request = platform.http.post(at("/case"), "secret", note());
        settle();
        EXPECT_TRUE(replies.at(0) == expected) << status << " " << location;
    }
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
    // Just the first two cases may get here. The ones that use `otherName` would raise this count
    // if they were followed, which `elsewhere` could not notice.
    EXPECT_EQ(server.requests("/target").size(), 2);

    server.on("/case", {.status = 307, .location = elsewhere.address() + "/target"});
    EXPECT_EQ(fetch(at("/case")), "stolen");  // what is fetched may come from anywhere on the web
}

TEST_F(Requesting, EveryRequestOfABurstGetsItsOwnReplyOnce) {
    constexpr int burst = 85;
    server.onEach("/echo", [](const auto& request) { return ScriptedServer::Reply{request.body}; });
    Handles requests;
    // Replies are appended rather than assigned, so a second one for request 7 would give "77" and
    // fail the comparison.
    std::vector<std::string> heard(burst);
    for (int i = 0; i < burst; ++i) {
        requests.add(platform.http.post(at("/echo"), std::to_string(i),
                                        [&heard, i](Text reply) { heard[i] += reply.value_or("none"); }));
    }
    settle();

    for (int i = 0; i < burst; ++i) EXPECT_EQ(heard[i], std::to_string(i));
    EXPECT_EQ(server.requests().size(), burst);
}

TEST_F(Requesting, ALateReplyHoldsUpNoOtherAndADroppedOneIsNeverHeard) {
    server.on("/late", {.body = "late", .held = true});
    server.on("/never", {.held = true});
    server.on("/prompt", {"prompt"});
    const Handle late = platform.http.get(at("/late"), note());
    Handle never = platform.http.get(at("/never"), note());
    const Handle prompt = platform.http.get(at("/prompt"), note());
    // The two held requests are still open, so `settle` would wait on them; this stops as soon as
    // the prompt one has been handed out.
    deliverUntil([&] { return !prompt.pending(); });
    EXPECT_TRUE(platform.busy());

    never.reset();
    // Waits until the server has received the request, since there is no held reply to release
    // before that.
    server.release(server.awaitRequests("/late", 1).at(0));
    Handle arrived = platform.http.get(at("/prompt"), note());
    platform.awaitArrivals(60s);
    // Dropped after its reply arrived but before a frame handed it out, so "prompt" is heard once,
    // not twice.
    arrived.reset();
    settle();
    EXPECT_THAT(replies, ElementsAre("prompt", "late"));
}

// Both limits include their bound: 4096 bytes pass and 4097 fail, whether the cap is on the single
// reply or on the budget. A budget must read zero afterwards in either case.
TEST_F(Requesting, AReplyBeyondItsLimitsFails) {
    const std::string largest(4 * kib, 'x');
    const std::tuple<const char*, ReplyLimits, std::string, bool> cases[] = {
        {"as large as allowed", {.largest = 4 * kib}, largest, true},
        {"larger", {.largest = 4 * kib}, largest + 'x', false},
        {"filling its budget", {.budget = ByteBudget(4 * kib)}, largest, true},
        {"beyond its budget", {.budget = ByteBudget(4 * kib)}, largest + 'x', false},
    };
    for (const auto& [name, limits, body, whole] : cases) {
        server.on("/case", {body});
        replies.clear();
        const Handle request = platform.http.get(at("/case"), note(), limits);
        settle();
        EXPECT_TRUE(replies.at(0) == (whole ? Text(body) : std::nullopt)) << name;
        if (limits.budget) {
            EXPECT_EQ(limits.budget->used(), 0) << name;
        }
    }
}

// Each reply is charged while it waits for the frame and while it is handled.
TEST_F(Requesting, RepliesThatTogetherPassTheirBudgetFailOnceItIsSpent) {
    // Two replies take 6 of the 8 KiB, and the third would need 9, so it fails.
    const std::string body(3 * kib, 'x');
    server.on("/part", {body});
    const ByteBudget budget(8 * kib);
    std::vector<std::size_t> usedWhenHandled;
    Handles requests;
    for (int i = 0; i < 3; ++i) {
        const auto handle = [&](Text reply) {
            replies.push_back(std::move(reply));
            usedWhenHandled.push_back(budget.used());
        };
        requests.add(platform.http.post(at("/part"), "", handle, {.budget = budget}));
        // Waiting inside the loop makes the replies arrive one by one, which settles that it is
        // the third that finds the budget spent.
        platform.awaitArrivals(60s);
    }
    EXPECT_EQ(budget.used(), 2 * body.size());
    platform.http.deliver();

    EXPECT_THAT(replies, ElementsAre(body, body, std::nullopt));
    // A charge ends after its own handler returns: the first handler sees 6144 bytes, the second
    // 3072, and the failed third sees none.
    EXPECT_THAT(usedWhenHandled, ElementsAre(2 * body.size(), body.size(), 0));
    EXPECT_EQ(budget.used(), 0);
}

TEST_F(Requesting, AFailedOrDroppedRequestGivesItsChargeBack) {
    const ByteBudget budget(4 * kib);
    const ReplyLimits limits{.budget = budget};
    server.on("/missing", {std::string(kib, 'x'), 404});
    server.on("/cut", {.body = std::string(2 * kib, 'x'), .fault = Fault::cutOff});
    for (const char* path : {"/missing", "/cut"}) {
        std::vector<std::pair<bool, std::size_t>> seen;
        // Reads the budget inside the handler, to show that a failed request has returned its
        // charge before its failure is told.
        const auto done = [&](const Text& reply) { seen.emplace_back(reply.has_value(), budget.used()); };
        const Handle request = platform.http.get(at(path), done, limits);
        settle();
        EXPECT_THAT(seen, ElementsAre(Pair(false, 0))) << path;
        EXPECT_EQ(budget.used(), 0) << path;
    }

    server.on("/arrived", {std::string(kib, 'x')});
    Handle arrived = platform.http.get(at("/arrived"), note(), limits);
    platform.awaitArrivals(60s);
    EXPECT_EQ(budget.used(), kib);
    // This reply has arrived and is charged 1 KiB; dropping its handle must give that back
    // although no handler ever runs.
    arrived.reset();
    platform.http.deliver();
    EXPECT_EQ(budget.used(), 0);

    {
        // The block ends with one reply undelivered and another still held by the server. The
        // handles go first, then the Http, and by then the whole charge must be returned without a
        // call to either handler.
        Http http;
        const Handle waiting = http.get(at("/arrived"), note(), limits);
        http.wait(60s);
        server.on("/late", {.body = "late", .held = true});
        const Handle late = http.get(at("/late"), note(), limits);
        // Makes sure that the second request is truly under way when the block ends.
        server.awaitRequests("/late", 1);
        EXPECT_EQ(budget.used(), kib);
    }
    EXPECT_EQ(budget.used(), 0);
    EXPECT_THAT(replies, IsEmpty());
}

TEST_F(Requesting, AStandInsReplyIsHeldToTheSameLimits) {
    const ByteBudget budget(4 * kib);
    // A function answers in place of the network. Its replies are charged by the time `get`
    // returns, yet still wait for `deliver` before they are heard.
    Http http([](const HttpRequest& request) {
        return HttpReply{.status = 200,
                         .body = std::string(request.address.ends_with("/large") ? 5 * kib : kib, 'x')};
    });
    const Handle small = http.get(at("/small"), note(), {.budget = budget});
    // Its 5 KiB exceed the whole 4 KiB budget, so the charge below is that of the small reply
    // alone.
    const Handle large = http.get(at("/large"), note(), {.budget = budget});
    EXPECT_EQ(budget.used(), kib);
    http.deliver();
    EXPECT_THAT(replies, ElementsAre(std::string(kib, 'x'), std::nullopt));
    EXPECT_EQ(budget.used(), 0);
}

std::string pngOfSize(int width, int height) {
    return packedPicture(Picture(width, height));
}

TEST_F(Requesting, PicturesArriveDecodedOrNotAtAll) {
    server.serveFolder("/Art/", artFolder);
    server.on("/half.png", {readFile(artFolder / "gpCoin.png")->substr(0, 100)});
    // Width, height and total pixels are limited separately. 1280 x 1024 and 2048 x 640 both make
    // 1,310,720 pixels and pass; 1281 x 1024 is over that total, while 2049 x 8 and 8 x 1537 are
    // small but too long on one side.
    server.on("/largest.png", {pngOfSize(1280, 1024)});
    server.on("/widest.png", {pngOfSize(2048, 640)});
    server.on("/tooWide.png", {pngOfSize(2049, 8)});
    server.on("/tooTall.png", {pngOfSize(8, 1537)});
    server.on("/tooLarge.png", {pngOfSize(1281, 1024)});
    const std::pair<const char*, bool> cases[] = {
        {"/Art/gpCoin.png", true},       {"/largest.png", true},  {"/widest.png", true},
        {"/tooWide.png", false},         {"/tooTall.png", false}, {"/tooLarge.png", false},
        {"/Art/gpDigSheet1.xml", false}, {"/half.png", false},    {"/none", false}};
    for (const auto& [path, decodes] : cases) {
        // The optional tells a handler that was never called, for which `value` throws, from one
        // that was given a null picture.
        std::optional<PicturePtr> picture;
        const Handle request = platform.http.picture(at(path), [&](PicturePtr got) { picture = got; });
        settle();
        EXPECT_EQ(picture.value() != nullptr, decodes) << path;
    }
}

// A picture is handled as its pixels, unpacked only when its budget can bear them.
TEST_F(Requesting, APictureIsChargedItsPixelsInPlaceOfItsBytes) {
    // At four bytes a pixel, 16 x 16 takes 1024 bytes and fits the 4096, while 32 x 33 takes 4224
    // and is refused, however few bytes its file has.
    server.on("/small.png", {pngOfSize(16, 16)});
    server.on("/large.png", {pngOfSize(32, 33)});
    const ByteBudget budget(4 * kib);
    std::vector<std::pair<bool, std::size_t>> seen;
    for (const char* path : {"/small.png", "/large.png"}) {
        const auto done = [&](const PicturePtr& picture) {
            seen.emplace_back(picture != nullptr, budget.used());
        };
        const Handle request = platform.http.picture(at(path), done, {.budget = budget});
        settle();
    }
    EXPECT_THAT(seen, ElementsAre(Pair(true, 16 * 16 * 4), Pair(false, 0)));
    EXPECT_EQ(budget.used(), 0);
}

TEST_F(Requesting, TheMonitorProbesAtOnceThenAtItsIntervalAndAnyAnswerCounts) {
    std::vector<bool> statuses;
    Handle monitor = platform.reachability.monitor(3s, [&](bool up) { statuses.push_back(up); });
    EXPECT_TRUE(platform.busy());
    settle();
    EXPECT_THAT(statuses, ElementsAre(true));  // a 404
    EXPECT_EQ(server.requests().at(0).method, "HEAD");

    // The next probe is due three seconds in by the timeline. Held back, it can be observed in
    // flight before it fails.
    server.on("/", {.fault = Fault::hangUp, .held = true});
    while (platform.timeline.frame() < 3 * frameRate) platform.runFrame();
    const auto second = server.awaitRequests("/", 2).at(1);
    // Unlike the first probe, a later one does not make the platform busy, so its answer has to be
    // awaited with `deliverUntil`.
    EXPECT_FALSE(platform.busy());
    server.release(second);
    deliverUntil([&] { return statuses.size() == 2; });

    server.on("/", {});
    while (platform.timeline.frame() < 6 * frameRate) platform.runFrame();
    deliverUntil([&] { return statuses.size() == 3; });
    EXPECT_THAT(statuses, ElementsAre(true, false, true));
    EXPECT_EQ(server.requests().size(), 3);

    // Dropping the handle must also stop the timer that repeats the probe.
    monitor.reset();
    EXPECT_EQ(platform.timeline.runningCount(), 0);
}

TEST_F(Requesting, WithNoServerAddressTheMonitorReportsUnavailableAndSendsNothing) {
    // The probe address does lead to a working server, so the empty server address alone must be
    // what prevents the request.
    Platform offline({.settings = {.serverAddress = "", .probeAddress = at("/")}});
    std::vector<bool> statuses;
    const Handle monitor = offline.reachability.monitor(3s, [&](bool up) { statuses.push_back(up); });
    offline.runFrame();
    EXPECT_THAT(statuses, ElementsAre(false));
    EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace brambleroo

// The real arcade-server over loopback. The time that its caller takes is counted against it.
#include <sqlite3.h>

#include <future>

#include "bench/groups.h"
#include "bench/timing.h"
#include "protocol/arcade.h"
#include "support/running_arcade.h"

namespace brambleroo::bench {
namespace {

using namespace std::chrono_literals;
using Response = ArcadeCaller::Response;

constexpr int burstSize = 100;  // a long run's end sends about 85 awards at once
// The median of 41 rounds is the sorted sample at index 20, with twenty on either side.
constexpr int rounds = 41;
constexpr int floodSize = 500;
constexpr const char* password = "open sesame";

// The members initialise in the order declared, and each builds on those above: the caller needs
// the arcade, the account needs the caller, and the award needs the account's ID. Both requests
// are sealed once here and then sent many times.
struct Scene {
    RunningArcade arcade;
    ArcadeCaller caller = arcade.caller();
    std::string userID = caller.createAccount("Hazel", password);
    ArcadeCaller::Request award = caller.seal(protocol::script::gameTransaction,
                                              {{"userID", userID}, {"gameID", "1"}, {"awardID", "1"}});
    ArcadeCaller::Request signIn =
        caller.seal(protocol::script::login, {{"userName", "Hazel"}, {"password", password}});
};

// One-row updates straight through SQLite, each its own commit, as durable as the server's and on its disk.
class BareCommits {
public:
    BareCommits() {
        sqlite3_open((folder_ / "bare.sqlite").c_str(), &database_);
        sqlite3_exec(database_,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                     "CREATE TABLE counter (value INTEGER); INSERT INTO counter VALUES (0)",
                     nullptr, nullptr, nullptr);
        // Prepared once, so that the timed runs do not include parsing the SQL.
        sqlite3_prepare_v2(database_, "UPDATE counter SET value = value + 1", -1, &update_, nullptr);
    }
    ~BareCommits() {
        // The statement has to go first, since `sqlite3_close` refuses to close a connection that
        // still has one.
        sqlite3_finalize(update_);
        sqlite3_close(database_);
    }

    void run(int count) {
        // The reset after each step makes the statement ready to run again. With no transaction
        // open, every step commits by itself.
        for (; count > 0; --count, sqlite3_reset(update_)) {
            if (sqlite3_step(update_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database_));
        }
    }

private:
    // Declared first and so destroyed last, after the destructor has closed the database inside
    // it.
    TempFolder folder_;
    sqlite3* database_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
};

bool succeeded(const Response& response) {
    return response.variables().find("result") == protocol::result::success;
}

// The two take turns, so that a disk whose speed drifts treats them alike.
void measureAwards(Report& report, Scene& scene) {
    BareCommits bare;
    const std::vector burst(burstSize, scene.award);
    std::vector<double> bareRates, awardRates, granted;
    for (int round = 0; round < rounds; ++round) {
        std::vector<Response> responses;
        bareRates.push_back(burstSize / secondsTakenBy([&] { bare.run(burstSize); }));
        awardRates.push_back(burstSize / secondsTakenBy([&] { responses = scene.caller.sendAll(burst); }));
        // Counted after the clock has stopped, so that checking the answers does not lower the
        // rate.
        granted.push_back(static_cast<double>(std::ranges::count_if(responses, succeeded)));
    }
    report.note("bare one-row SQLite commits", median(bareRates), "a second");
    report.note("awards, in bursts of 100", median(awardRates), "a second");
    // For example, 900 awards a second against 2000 bare commits is 45%, which keeps the bound of
    // 40.
    report.atLeast("awards against bare commits", 100 * median(awardRates) / median(bareRates), "%", 40);
    // Taking the minimum means that a single award refused in any round misses the bound.
    report.atLeast("granted, of the worst burst of 100", std::ranges::min(granted), "awards", burstSize);
}

double millisecondsToAnswer(Scene& scene, const ArcadeCaller::Request& request) {
    return 1000 * secondsTakenBy([&] {
               if (!succeeded(scene.caller.send(request))) throw std::runtime_error(request.path + " failed");
           });
}

void measureFlood(Report& report, Scene& scene) {
    // Measured before the flood starts, because a quarter of this time is the bound for the awards
    // sent during it.
    const double signInTime = millisecondsToAnswer(scene, scene.signIn);
    // The flood has a thread and a caller of its own, so the awards do not wait in its client.
    // Should an award throw, the future's destructor still waits for the flood to end, while the
    // scene is alive.
    auto flood = std::async(std::launch::async, [&] {
        return scene.arcade.caller().sendAll(std::vector(floodSize, scene.signIn));
    });
    std::vector<double> awardTimes;
    do {
        // The loop tests its condition last, so there is at least one sample for the percentile
        // even if the flood ends at once. The wait of up to 5 ms spaces the awards out.
        awardTimes.push_back(millisecondsToAnswer(scene, scene.award));
    } while (flood.wait_for(5ms) != std::future_status::ready);
    // A 503 is an accepted answer under this load; any other failure leaves the count short of
    // 500. `get` also rethrows whatever the flood's thread threw.
    const auto answered = std::ranges::count_if(
        flood.get(), [](const Response& response) { return succeeded(response) || response.status == 503; });

    report.note("one sign-in", signInTime, "ms");
    // An award that queued behind even one hash would take as long as a sign-in.
    report.atMost("an award during 500 sign-ins, 95th percentile", percentile(awardTimes, 0.95), "ms",
                  signInTime / 4);
    report.atLeast("of those sign-ins, let in or told to come back", static_cast<double>(answered), "",
                   floodSize);
    // Linux keeps `VmHWM` as the highest resident size so far, so reading it last covers the award
    // bursts as well as the flood.
    report.atMost("the server's peak memory", scene.arcade.process().mebibytes("VmHWM"), "MiB", 192);
}

}  // namespace

void measureServer(Report& report) {
    Scene scene;
    measureAwards(report, scene);
    measureFlood(report, scene);
}

}  // namespace brambleroo::bench

#include "server/http/work_queue.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace brambleroo::server {
namespace {

// One thread, held by a job until `release`: what waits behind it shows the order and what was dropped.
struct HeldQueue {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::latch started{1};
    WorkQueue queue{1, 3, 2};
    std::vector<std::string> ran;  // by the queue's one thread

    HeldQueue() {
        queue.offer([this] {
            started.count_down();
            released.wait();
        });
        started.wait();
    }

    void offer(const std::string& name, size_t which) {
        queue.offer([this, name] { ran.push_back(name); }, which);
    }
    std::vector<std::string> finish() {
        std::promise<void> done;
        queue.offer([&done] { done.set_value(); }, 0);
        release.set_value();
        done.get_future().wait();
        return ran;
    }
};

TEST(WorkQueue, AFloodIntoOneQueueLeavesTheOtherItsTurnAndItsRoom) {
    HeldQueue held;
    for (const char* flood : {"f1", "f2", "f3", "f4"}) held.offer(flood, 1);
    held.offer("s1", 0);
    held.offer("s2", 0);
    EXPECT_THAT(held.finish(), testing::ElementsAre("f1", "s1", "f2", "s2", "f3"));
}

}  // namespace
}  // namespace brambleroo::server

// SOAK_ROUNDS sets the number of rounds.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <iostream>

#include "game/menus_visit.h"
#include "journeys/visitor.h"
#include "platform/core/memory.h"
#include "playtest/bot.h"
#include "support/dials.h"
#include "support/running_arcade.h"

// Null unless AddressSanitizer keeps the heap.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace brambleroo {
namespace {

using Census = std::map<std::string, std::size_t>;

const bool sanitized = __sanitizer_get_current_allocated_bytes != nullptr;

// Caches of glyphs and shaders fill, and the awards that come once are given.
constexpr int warmUpRounds = 4;

// In MiB. What is first needed in a later round takes about half of it, once.
constexpr double mostHeapGrowth = 3;

double heapMebibytes() {
    const std::size_t bytes =
        sanitized ? __sanitizer_get_current_allocated_bytes() : mallinfo2().uordblks + mallinfo2().hblkhd;
    return static_cast<double>(bytes) / (1024 * 1024);
}

double residentMebibytes() {
    reclaimMemory();
    return privateMebibytes();
}

int nodesBelow(const Node& node) {
    int count = 0;
    for (const Node* child : node.children()) count += 1 + nodesBelow(*child);
    return count;
}

// Also one that is still above the screen.
bool holdsBanner(const Node& node) {
    return node.name == "banner" ||
           std::ranges::any_of(node.children(), [](const Node* child) { return holdsBanner(*child); });
}

class Soak : public testing::Test {
protected:
    Soak() {
        press("menuAchievements");
        visitor.registerAs("Hazel");
        visitor.linger(2);
        visitor.goToMainMenu();
    }

    // Draws what it leads to as well, so that textures come and go.
    void press(const std::string& control) {
        if (!visitor.press(control)) throw std::runtime_error(control + " cannot be reached");
        visitor.linger(2);
        visitor.settle();
        visitor.shot();
    }

    // Past a few obstacles, and into the next one.
    void run() {
        press("menuRun");
        Bot(visitor).playUntil(2);
        while (visitor.running()) visitor.frames(1);
        do visitor.linger(1);
        while (holdsBanner(visitor.app.root.networkLayer));
        visitor.goToMainMenu();
    }

    void visitArcade() {
        press("menuAchievements");
        visitor.linger(2);
        for (const char* control : {"earnPointsSprite", "earnPointsSprite", "mainPageEditProfileTextSprite"})
            press(control);
        visitor.goToMainMenu();
    }

    void visitShop() {
        for (const char* control : {"menuOptions", "omRedChoose", "omRedGraphic1", "omBuyCurrency"})
            press(control);
        visitor.goToMainMenu();
    }

    // Each slot keeps the last obstacle that chance gave it, and they differ in their number of pieces.
    int nodesOfObstacles() const {
        int count = 0;
        for (const Node& slot : visitor.app.menus.visit()->gameplay.world.obstacles.obstacleList)
            count += nodesBelow(slot);
        return count;
    }

    // The least of each over a few seconds, because the menu's own show comes and goes.
    Census census() {
        Census least;
        const auto note = [&](const char* kind, std::size_t count) {
            least[kind] = std::min(least.try_emplace(kind, count).first->second, count);
        };
        for (int frame = 0; frame < 4 * frameRate; ++frame) {
            visitor.frames(1);
            note("nodes", Node::liveCount() - nodesOfObstacles());
            note("processes", visitor.app.root.vx.numProcesses());
            note("tweens and timers", visitor.platform.timeline.runningCount());
        }
        return least;
    }

    void expectNothingGathers(const std::function<void()>& round) {
        for (int count = 0; count < warmUpRounds; ++count) round();
        const Census first = census();
        const double heap = heapMebibytes();
        const double resident = residentMebibytes();
        for (long count = dial("SOAK_ROUNDS", sanitized ? 5 : 200); count > 0; --count) {
            round();
            ASSERT_EQ(census(), first) << count << " rounds before the end";
        }
        std::cout << testing::PrintToString(first) << "\nheap " << heap << " to " << heapMebibytes()
                  << " MiB, resident " << resident << " to " << residentMebibytes() << " MiB\n";
        EXPECT_LT(heapMebibytes() - heap, mostHeapGrowth);
    }

    TempFolder data;
    RunningArcade arcade;
    Visitor visitor{data.path(), arcade.url(), 1};
};

TEST_F(Soak, RoundsOfEveryScreenLeaveNothingBehind) {
    expectNothingGathers([this] {
        run();
        visitArcade();
        visitShop();
    });
}

// A visit to the shop tears the main menu down, and would sweep away what the runs had left.
TEST_F(Soak, RunAfterRunLeavesNothingBehind) {
    expectNothingGathers([this] { run(); });
}

}  // namespace
}  // namespace brambleroo

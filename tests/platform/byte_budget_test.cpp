/*
 * Checks that shares drawn from one budget stay within its ceiling together and return their
 * bytes. It goes through single steps, copies and moves, a share without a budget, and threads
 * that compete for the same few bytes.
 */
#include "platform/core/byte_budget.h"

#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace brambleroo {
namespace {

TEST(ByteBudget, ASharePassesTheCeilingInNoStepAndGivesBackWhatItHolds) {
    struct Step {
        std::size_t grow = 0;
        std::optional<std::size_t> resize;
        bool succeeds;
        std::size_t size;
    };
    // A refused step must change nothing: 60 + 41 is 101 and leaves 60, while 60 + 40 reaches the
    // ceiling exactly and is allowed.
    const Step steps[] = {
        {.grow = 60, .succeeds = true, .size = 60},     {.grow = 41, .succeeds = false, .size = 60},
        {.grow = 40, .succeeds = true, .size = 100},    {.grow = 1, .succeeds = false, .size = 100},
        {.resize = 30, .succeeds = true, .size = 30},   {.resize = 101, .succeeds = false, .size = 30},
        {.resize = 100, .succeeds = true, .size = 100}, {.resize = 0, .succeeds = true, .size = 0},
    };
    const ByteBudget budget(100);
    ByteBudget::Share share = budget.share();
    for (const auto& [grow, resize, succeeds, size] : steps) {
        EXPECT_EQ(resize ? share.resize(*resize) : share.grow(grow), succeeds)
            << grow << " " << resize.value_or(0);
        EXPECT_EQ(share.size(), size);
        EXPECT_EQ(budget.used(), size);
    }
}

TEST(ByteBudget, CopiesAndMovesKeepOneAccount) {
    const ByteBudget budget(100);
    const ByteBudget copy = budget;
    ByteBudget::Share first = copy.share();
    ASSERT_TRUE(first.grow(70));
    ByteBudget::Share second = budget.share();
    // The copy's share already holds 70 of the common 100, and 31 more would make 101.
    EXPECT_FALSE(second.grow(31));

    ByteBudget::Share moved = std::move(first);
    EXPECT_EQ(budget.used(), 70);
    EXPECT_EQ(moved.size(), 70);
    ASSERT_TRUE(second.grow(30));
    second = std::move(moved);  // gives back the 30 that it held
    EXPECT_EQ(budget.used(), 70);
    { const ByteBudget::Share dropped = std::move(second); }
    // The 70 bytes moved into `dropped` and came back when its block ended.
    EXPECT_EQ(budget.used(), 0);
    EXPECT_EQ(copy.ceiling(), 100);
}

TEST(ByteBudget, AShareOfNoBudgetGrowsWithoutBound) {
    ByteBudget::Share share;
    EXPECT_TRUE(share.grow(std::size_t{1} << 40));
    EXPECT_TRUE(share.resize(5));
    EXPECT_EQ(share.size(), 5);
}

TEST(ByteBudget, ThreadsThatShareItNeverPassItsCeilingAndLoseNoByte) {
    constexpr std::size_t ceiling = 3;
    constexpr int rounds = 20'000;
    const ByteBudget budget(ceiling);
    std::atomic<bool> passed = false;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            ByteBudget::Share share = budget.share();
            for (int round = 0; round < rounds; ++round) {
                if (share.grow(1) && budget.used() > ceiling) passed = true;
                // The last round, 19,999, leaves a remainder of 1, so a thread can end with bytes
                // in hand, which the share's destructor must return.
                if (round % 3 == 2) share.resize(0);
            }
        });
    }
    // Joins the threads, so both checks below see the final state.
    threads.clear();
    EXPECT_FALSE(passed);
    EXPECT_EQ(budget.used(), 0);
}

}  // namespace
}  // namespace brambleroo

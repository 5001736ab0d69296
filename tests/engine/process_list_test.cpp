/*
 * Pins what ProcessList does when processes add, remove or destroy one another in the middle of a
 * pass. Each Lettered writes its letter to a shared log when called, so the log of a pass is the
 * order of its calls.
 */
#include "engine/process_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace brambleroo {
namespace {

struct Lettered : Process {
    Lettered(char letter, std::string& log) : letter(letter), log(log) {}

    void idle() override {
        log += letter;
        // Emptied before the call, so the action runs in one pass only. The local copy also keeps
        // the action alive when it destroys this very process.
        if (const auto action = std::exchange(once, nullptr)) action();
    }

    char letter;
    std::string& log;
    std::function<void()> once;
};

class Processes : public testing::Test {
protected:
    Processes() {
        // The second a changes nothing: a pass still calls it once.
        for (Lettered* process : {&a, &b, &c, &a}) list.addProcess(*process);
    }
    std::string pass() {
        list.runProcesses();
        return std::exchange(log, "");
    }

    ProcessList list;
    std::string log;
    Lettered a{'a', log};
    Lettered b{'b', log};
    Lettered c{'c', log};
    Lettered d{'d', log};
};

TEST_F(Processes, OneRemovedDuringAPassIsNotCalledAndOneAddedIs) {
    // Removing a process that was never added has no effect.
    list.removeProcess(d);
    a.once = [&] { list.addProcess(d); };
    b.once = [&] { list.removeProcess(c); };
    EXPECT_EQ(pass(), "abd");

    list.removeProcess(d);  // from the slot that compaction gave it
    EXPECT_EQ(pass(), "ab");
    EXPECT_EQ(list.numProcesses(), 2U);
}

TEST_F(Processes, OneRegisteredAnewMovesToTheEndAndRunsAgainInThatPass) {
    b.once = [&] {
        list.removeProcess(a);
        list.addProcess(a);
    };
    EXPECT_EQ(pass(), "abca");
    EXPECT_EQ(pass(), "bca");
}

TEST_F(Processes, OneMayBeDestroyedInItsOwnStep) {
    auto doomed = std::make_unique<Lettered>('x', log);
    doomed->once = [&] { doomed.reset(); };
    list.addProcess(*doomed);
    EXPECT_EQ(pass(), "abcx");
    EXPECT_EQ(pass(), "abc");
}

}  // namespace
}  // namespace brambleroo

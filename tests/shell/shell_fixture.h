#pragma once

#include <gmock/gmock.h>

#include "shell/app_root.h"
#include "support/game_setup.h"

namespace brambleroo {

// Writes what happens to it into a shared log.
class LoggingScreen : public ShopScreen {
public:
    LoggingScreen(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void activate() override { log_.push_back("+" + name_); }
    void deactivate() override { log_.push_back("-" + name_); }
    void buyWith1000PibbitPoints() override {}
    void buyWith2000PibbitPoints() override {}
    void purchaseFailed() override {}

private:
    std::string name_;
    // A reference, so that several screens can share one log and the order between them shows; the
    // log must outlive them.
    std::vector<std::string>& log_;
};

class RecordingArcade : public ArcadeClient {
public:
    // Keeps both callbacks without running them, so the test decides when a spend ends and how, by
    // invoking one of them on the root.
    struct Spend {
        std::string points;
        RootAction success;
        RootAction failure;
    };

    void init(const ArcadeOptions& given) override { options = given; }
    void updatePointAwards(const std::string& gameID) override { awardsAskedFor = gameID; }
    void syncGameState(const protocol::GameStateRecord& record) override { synced.push_back(record); }
    void earnPoints(const std::string&, const std::string&, const std::string& awardID) override {
        awards.push_back(awardID);
    }
    void earnBaselinePoints(const std::string&, const std::string&, const std::string& awardID) override {
        baselineAwards.push_back(awardID);
    }
    void spendPoints(const std::string& points, RootAction success, RootAction failure) override {
        spends.push_back({points, success, failure});
    }
    bool loggedIn() const override { return signedIn; }
    void activate() override {}

    ArcadeOptions options;
    std::string awardsAskedFor;
    bool signedIn = false;
    std::vector<protocol::GameStateRecord> synced;
    std::vector<std::string> awards;
    std::vector<std::string> baselineAwards;
    std::vector<Spend> spends;
};

// The shell around stand-ins for the screens and the arcade, started and showing the menu.
struct ShellRig {
    explicit ShellRig(PlatformSetup setup = gameSetup()) : platform(std::move(setup)) {
        root.plugIn(menus, shop, arcade);
        frames(30);
        // Connected only after the 30 frames, so sounds leaves out what the start itself plays.
        soundListener =
            root.sound.started.connect([this](std::string_view handle) { sounds.emplace_back(handle); });
    }

    void frames(int count) { platform.fastForward(count); }

    // The order of the members matters: root is built from platform, and both screens from
    // screenLog. soundListener comes last and is therefore destroyed before sounds, which its
    // callback fills.
    Platform platform;
    AppRoot root{platform};
    GameState& state = root.state;
    std::vector<std::string> screenLog;
    LoggingScreen menus{"menus", screenLog};
    LoggingScreen shop{"shop", screenLog};
    RecordingArcade arcade;
    std::vector<std::string> sounds;
    Handle soundListener;
};

}  // namespace brambleroo

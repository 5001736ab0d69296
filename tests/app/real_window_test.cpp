// The installed game in a real window, against the real server. A twin of it runs offscreen a step ahead,
// to say where each control is and what it looks like.
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "app/virtual_desktop.h"
#include "playtest/driver.h"
#include "support/game_setup.h"
#include "support/running_arcade.h"
#include "support/wait_until.h"

namespace brambleroo {
namespace {

using namespace std::chrono_literals;

constexpr WindowSize screenSize{640, 360};

// A picture's red, green and blue over an area, each from 0 to 255.
std::array<double, 3> meanColor(const Picture& picture, const Rect& area) {
    std::array<double, 3> sum{};
    double count = 0;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x, ++count) {
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += (picture.pixel(x, y) >> (8 * channel)) & 0xFF;
        }
    }
    return {sum[0] / count, sum[1] / count, sum[2] / count};
}

class RealWindow : public testing::Test {
protected:
    // A control as the twin shows it now.
    struct Sight {
        std::string name;
        Rect area;
        std::array<double, 3> color;
    };

    Sight sight(const std::string& name) {
        const Node* control = twin.findControl(name);
        if (!control) throw std::runtime_error("the twin shows no " + name);
        const Rect whole = twin.platform.stage.fitInto(screenSize.shape()).map(control->stageBounds());
        const Rect middle{whole.x + whole.width / 4, whole.y + whole.height / 4, whole.width / 2,
                          whole.height / 2};
        return {name, middle, meanColor(twin.shot(), middle)};
    }

    bool shows(const Sight& control) const {
        constexpr double tolerance = 14;  // the menu bobs
        return std::ranges::equal(
            meanColor(desktop.screen(), control.area), control.color,
            [](double seen, double expected) { return std::abs(seen - expected) < tolerance; });
    }

    void await(const Sight& control) {
        waitUntil(control.name, [&] {
            std::this_thread::sleep_for(50ms);
            return shows(control);
        });
    }

    // Presses a control that leads away, in both games. It may show a moment before it answers.
    void leaveBy(const std::string& name) {
        const Sight control = sight(name);
        await(control);
        waitUntil(name + " to answer", [&] {
            desktop.click(control.area.center());
            std::this_thread::sleep_for(1500ms);
            return !shows(control);
        });
        twin.tap(name);
        letTwinArrive();
    }

    void letTwinArrive() {
        twin.settle();
        twin.frames(5 * frameRate);
        twin.settle();
    }

    // The push picture would lie over the game-over sign of a run that happens to pass 100 m.
    static const std::filesystem::path& withoutPushPicture(const TempFolder& data) {
        std::ofstream(data.path() / "userInformation.json") << R"({"storedTime": 9e15})";
        return data.path();
    }

    PlatformSetup twinSetup() {
        PlatformSetup setup = gameSetup(withoutPushPicture(twinData), arcade.url());
        setup.screenShape = screenSize.shape();
        return setup;
    }

    RunningArcade arcade;
    TempFolder prefix;
    TempFolder data;
    TempFolder twinData;
    VirtualDesktop desktop{screenSize};
    Driver twin{twinSetup()};
};

TEST_F(RealWindow, FromTheMenuThroughARunToARegistration) {
    ASSERT_EQ(ChildProcess({CMAKE_PROGRAM, "--install", BUILD_FOLDER, "--prefix", prefix.path()}).wait(), 0);
    ChildProcess game({prefix.path() / "bin/brambleroo", "--window", "640x360", "--server", arcade.url(),
                       "--data-dir", withoutPushPicture(data)},
                      desktop.environment());
    letTwinArrive();

    leaveBy("menuRun");
    while (!twin.findControl("playSmall")) twin.frames(1);  // nobody switches, so a block soon ends the run
    letTwinArrive();
    leaveBy("exitButton");
    leaveBy("menuAchievements");
    leaveBy("loginPageCreateNewUserSprite");

    await(sight("loginPageNewUserPasswordRetypeTextInput"));
    desktop.focusWindow("Brambleroo");
    desktop.click(sight("loginPageNewUserEmailTextInput").area.center());
    desktop.type("hazel@example.org\tHazell");
    desktop.pressKey("BackSpace");
    desktop.type("\tHedge-Row42\tHedge-Row42");
    desktop.click(sight("loginPageNewUserSprite").area.center());

    protocol::Form account;
    waitUntil("the first sync and its bonus", [&] {
        account = arcade.caller().signIn("Hazel", "Hedge-Row42");
        return account.text("totalXP") == "50";
    });
    EXPECT_EQ(game.stop(SIGTERM), 0) << game.errors();

    LocalStores stores(data.path());
    EXPECT_GT(stores.open("savedData").get<double>("highScore"), 0);
    EXPECT_EQ(stores.open("savedData").get<std::string>("userID"), account.text("userID"));
    EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("Hedge-Row42")));
}

}  // namespace
}  // namespace brambleroo

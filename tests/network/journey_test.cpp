// A player's way through the game and the real server, by presses and typing alone.
#include <gmock/gmock.h>

#include "network/device.h"
#include "network/scripted_arcade.h"
#include "playtest/bot.h"
#include "support/game_setup.h"
#include "support/running_arcade.h"

namespace brambleroo {
namespace {

void press(Device& device, std::string_view control) {
    device.tap(control);
    device.wait(2);
}

// Ends with a receive because opening the arcade can itself sign in with a saved login, whose
// answer decides what the caller finds on the screen.
void pressArcadeButton(Device& device) {
    device.wait(1);
    press(device, "menuAchievements");
    device.receive();
}

// Runs frames until the text shows, for a minute of the game's time at most.
bool comesUp(Device& device, std::string_view text) {
    // The text is looked for before each frame and once more after the last, so one that is
    // already up costs no frame and one that comes with the final frame still counts.
    for (int frame = 0; frame < 60 * frameRate && !device.shows(text); ++frame) device.frames(1);
    return device.shows(text);
}

// Plays to that stage and then lets go, up to the frame in which the run ends and asks for its awards.
void runUntilStage(Device& device, int stage) {
    // Needs the menu on screen and no request under way: one still unanswered would end the wait
    // for a busy connection at once, before the run is over.
    press(device, "menuRun");
    // A failed ASSERT leaves this helper alone; the test that called it goes on.
    ASSERT_TRUE(Bot(device).playUntil(stage));
    while (!device.platform.http.busy()) device.frames(1);
}

// Each test gets its own server and data folder, so every one of them can register Hazel anew.
class Journey : public testing::Test {
protected:
    // Leaves the device signed in with the arcade closed, which is where runUntilStage and the
    // options menu can be reached.
    void registerOn(Device& device) {
        pressArcadeButton(device);
        device.submitRegistration("hazel@example.org", "Hazel", goodPassword, goodPassword);
        device.awaitMainPage();
        EXPECT_TRUE(device.shows("Welcome! Your Brambleroo progress is safe with us."));
        device.closeArcade();
    }

    // The account is registered as "Hazel" but typed here as "hazel", so this works only if the
    // server disregards case.
    void signInOn(Device& device, const std::string& password = goodPassword) {
        pressArcadeButton(device);
        device.submitSignIn("hazel", password);
        device.awaitMainPage();
    }

    // Asks the server itself through a sign-in of its own, so the answer doesn't depend on what a
    // device believes.
    std::string spendablePoints() { return arcade.caller().signIn("Hazel", goodPassword).text("currentXP"); }

    RunningArcade arcade;
    TempFolder data;
};

TEST_F(Journey, ARunEarnsPointsAndItsProgressFollowsThePlayer) {
    // Copied out of the block because the first device ends with it. Only then does the restarted
    // one open the same data folder.
    protocol::Progress progress;
    {
        Device device(arcade.url(), data.path());
        registerOn(device);
        runUntilStage(device, 4);
        device.receive();
        device.wait(1);
        // Takes in the answers to whatever the game sent during the second that has just passed.
        device.receive();
        // One for each whole hundred of the high score: 1,250 and 1,299 both give 12.
        EXPECT_EQ(device.count("baselineXP"), static_cast<int>(device.state().highScore / 100));
        EXPECT_TRUE(device.findControl("pushNotificationArcadeSprite"));
        EXPECT_EQ(spendablePoints(), std::to_string(device.state().gameXPEarned));
        progress = device.state().progress();
    }
    // Nothing is typed on this device, so it reaches the main page only by the login saved in the
    // shared folder.
    Device restarted(arcade.url(), data.path());
    pressArcadeButton(restarted);
    restarted.awaitMainPage();
    EXPECT_TRUE(restarted.shows("EARN POINTS"));

    // This one has no data folder of the first device's, so its coins and score can come only from
    // the server. The check for more than 0 keeps two untouched records from passing as equal.
    Device second(arcade.url());
    signInOn(second);
    EXPECT_GT(progress.playerCoins, 0);
    EXPECT_EQ(second.state().playerCoins, progress.playerCoins);
    EXPECT_EQ(second.state().highScore, progress.highScore);
}

// Which award of a burst crosses a rank is up to the server, so the second run is one that crosses none.
TEST_F(Journey, RunsRaiseALevelUpAndAStageBanner) {
    Device device(arcade.url());
    registerOn(device);
    runUntilStage(device, 4);
    device.receive();
    EXPECT_TRUE(comesUp(device, "You've reached rank 2!"));
    // Lets the rest of the first run's awards arrive and be shown, so that the second run starts
    // with no request pending and its banner isn't mistaken for an older one.
    device.wait(10);
    device.receive();
    press(device, "pushNotificationCloseButtonSprite");
    press(device, "exitButton");
    runUntilStage(device, 2);
    device.receive();
    EXPECT_TRUE(comesUp(device, "A fine run through the brambles!"));
}

TEST_F(Journey, PointsBuyCoinsUntilTheyRunShort) {
    Device device(arcade.url());
    registerOn(device);
    // Awarded directly on the server, without playing. Thirteen awards pay for one purchase and
    // leave 25 points, too few for the second press below, which must leave the coins at 30000.
    for (int award = 0; award < 13; ++award) arcade.caller().earn(device.state().userID, "1", "4");
    for (const char* control : {"menuOptions", "omBuyCurrency", "omCoinXPButton1"}) press(device, control);
    device.receive();
    EXPECT_EQ(device.state().playerCoins, 30000);
    EXPECT_EQ(spendablePoints(), "25");

    press(device, "omCoinXPButton1");
    device.receive();
    ASSERT_TRUE(comesUp(device, "EARN MORE"));
    EXPECT_EQ(device.state().playerCoins, 30000);
    device.wait(1);
    press(device, "alertSignInSprite");
    device.awaitMainPage();
    EXPECT_TRUE(device.shows("EARN POINTS"));
}

TEST_F(Journey, AWrongPasswordClearsTheDeviceAndAReminderBringsItAllBack) {
    Device device(arcade.url());
    registerOn(device);
    device.state().playerCoins = 1234;  // as if earned offline
    // Changes the password without the device knowing, so the one it saved is refused when the
    // arcade opens. The message below appears although no form was submitted, and the 1234 coins
    // are cleared with the login.
    arcade.caller().call(
        protocol::script::userMaintenance,
        {{"userName", "Hazel"}, {"password", goodPassword}, {"newPassword", "since-forgotten"}});
    pressArcadeButton(device);
    EXPECT_TRUE(device.shows("Please enter a valid username and/or password"));
    EXPECT_EQ(device.state().playerCoins, 0);

    press(device, "loginPageForgotUsernameSprite");
    device.fill("loginForgotPasswordEmailTextInput", "hazel@example.org");
    device.tapText("REQUEST PASSWORD");
    device.receive();
    EXPECT_TRUE(device.shows("Email sent!"));
    press(device, "loginPageForgotPasswordBackButton");
    // The mailed password is the third this account has had; signing in with it has to bring back
    // the 1234 coins that the refusal cleared.
    device.submitSignIn("Hazel", mailedPassword(arcade.dataFolder()).value());
    device.awaitMainPage();
    EXPECT_EQ(device.state().playerCoins, 1234);
}

// No reply ever comes, and only the frames drive this test: one that waited would hang it.
TEST(SilentServer, HoldsUpNoFrameAndChangesNoRun) {
    // Plays one scripted run and returns its progress. A high score other than 0 marks the end of
    // the run, since a new game starts without one.
    const auto playOn = [](const std::string& server) {
        Driver driver(gameSetup({}, server));
        driver.frames(5 * frameRate);
        driver.tap("menuRun");
        driver.frames(2 * frameRate);
        Bot(driver).playUntil(2);
        while (driver.app.root.state.highScore == 0) driver.frames(1);
        return driver.app.root.state.progress();
    };
    ScriptedArcade silent;
    // Held requests are accepted but never answered, so they stay open for the whole run.
    for (const std::string_view name : {protocol::script::newAmounts, protocol::script::gameTransaction}) {
        silent.reply(name, {.held = true});
    }
    // Each call builds its own driver, so the order in which the two runs are evaluated makes no
    // difference. They compare equal only if waiting requests change nothing in the run.
    EXPECT_EQ(playOn(silent.address()), playOn(""));
}

}  // namespace
}  // namespace brambleroo

#include "game/boards/main_menu.h"

#include <algorithm>

#include "engine/display/scenery_ring.h"
#include "game/rules/motion.h"
#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr double fadeSeconds = 0.4;
constexpr Sway menuSway{-0.5, frameRate};
constexpr double ropeTop = -30;  // so that the bobbing never shows a rope's end
constexpr double furthestDrift = 20;
constexpr double spotlightScale = 2;

}  // namespace

MainMenu::MainMenu(Node& parent, AppRoot& root, Action runClick)
    : root_(root),
      mn_(parent, root.platform.timeline, fadeSeconds),
      menuSpotlight_(mn_, root.vx, "mnSpotlight", {sceneryLeftEdge, ropeTop}),
      menuCloud1_(mn_, root.vx, "mnCloud1", {50, -80}),
      menuCloud2_(mn_, root.vx, "mnCloud2", {1690, 390}),
      menuSign_(mn_, root.vx, "mnSign0", {920, ropeTop}),
      menuTitle_(mn_, root.vx, "mnTitle", {sceneryLeftEdge, ropeTop}),
      menuRun_(mn_, root, {"menuRun", "mnPlay", {1300, 630}}, std::move(runClick)),
      menuOptions_(mn_, root, {"menuOptions", "mnOptions", {1140, 925}}, [this] { optionClick(); }),
      menuAchievements_(mn_, root, {"menuAchievements", "mnAchievements", {1460, 925}},
                        [this] { PibbitClick(); }),
      menuFacebook_(mn_, root, {"menuFacebook", "mnFacebook", {1080, 1290}}, [this] { facebookClick(); }),
      menuTwitter_(mn_, root, {"menuTwitter", "mnTwitter", {1300, 1290}}, [this] { twitterClick(); }),
      menuRate_(mn_, root, {"menuRate", "mnRate", {1520, 1290}}, [this] { rateClick(); }),
      menuHighScoreText_(mn_, root.vx, {"gpStageMessageFont", 500, 0.75}, {380, 1030}, "HighScore:"),
      menuOverHighScore_(mn_, root.vx, {"gpStageFont", 1000, 0.5}, {380, 1122}),
      menuNotice_(mn_, root, {1300, 1440}),
      progressListener_(root.progressReplaced.connect([this] { writeHighScore(); })) {
    menuSpotlight_.setScale(spotlightScale);
    // It bobs all the time, while what it shows changes only at a press or a new high score.
    mn_.keptWhileItMoves = true;
}

void MainMenu::enter(Action whenIn) {
    // It bobs on from wherever the last run left it, which over many runs would carry it off the screen.
    mn_.y = std::clamp(mn_.y, -furthestDrift, furthestDrift);
    writeHighScore();
    mn_.takesPointer = true;
    mn_.fadeIn(std::move(whenIn));
}

void MainMenu::leave() {
    mn_.takesPointer = false;
    mn_.fadeOut([this] { mn_.visible = false; });
}

void MainMenu::menuFloat(int floatCycle) {
    mn_.y += menuSway.cosine(floatCycle);
}

void MainMenu::reportArcadeSignIn() {
    GameCenterObject& gameCenter = root_.gameCenterObject;
    if (root_.pibbit().loggedIn() && !gameCenter.earned(Achievement::A019))
        gameCenter.reportAchievement(Achievement::A019);
}

void MainMenu::optionClick() {
    mn_.takesPointer = false;
    root_.loadingScreen.activate(LoadState::menus, LoadState::optionsmenu);
}

void MainMenu::openPage(const std::string& address) {
    opening_ = root_.platform.browser.open(address, [this](bool shown) {
        if (!shown) menuNotice_.show("No browser could be opened");
    });
}

void MainMenu::writeHighScore() {
    menuOverHighScore_.setText(protocol::numberText(root_.state.highScore));
}

}  // namespace brambleroo

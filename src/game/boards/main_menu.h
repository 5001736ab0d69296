#pragma once

#include "game/boards/notice.h"
#include "game/boards/widgets.h"

namespace brambleroo {

// The title, the high score and the six buttons, over the run's own landscape. Run is its owner's business;
// the other five it sees to itself.
class MainMenu {
public:
    MainMenu(Node& parent, AppRoot& root, Action runClick);

    // Fades in, taking presses from the first frame.
    void enter(Action whenIn = {});

    // Fades out, letting presses through from the first frame.
    void leave();

    // One frame of each.
    void menuFloat(int floatCycle);
    void reportArcadeSignIn();

    Notice& notice() { return menuNotice_; }

private:
    void optionClick();
    void PibbitClick() { root_.pibbit().activate(); }
    void facebookClick() { openPage(root_.platform.settings.facebookPageAddress); }
    void twitterClick() { openPage(root_.platform.settings.twitterPageAddress); }
    void openPage(const std::string& address);
    void rateClick() { root_.rateMyApp.rateClick(); }
    void writeHighScore();

    AppRoot& root_;
    FadingLayer mn_;
    Prop menuSpotlight_;
    Prop menuCloud1_;
    Prop menuCloud2_;
    Prop menuSign_;
    Prop menuTitle_;
    PushButton menuRun_;
    PushButton menuOptions_;
    PushButton menuAchievements_;
    PushButton menuFacebook_;
    PushButton menuTwitter_;
    PushButton menuRate_;
    Label menuHighScoreText_;
    Label menuOverHighScore_;
    Notice menuNotice_;
    Handle opening_;
    Handle progressListener_;
};

}  // namespace brambleroo

/*
 * Switches views by arming each control for one press at a time, with the way out and the way back
 * taking turns. The strip starts to move at the click, while the new view opens after the control
 * has regrown. Taking one way puts the other control out of reach until the return.
 */
#include "network/mainpage/view_switch.h"

namespace brambleroo {
namespace {

constexpr double stripAwayX = -3000;
constexpr double tickerAwayX = 4148;

constexpr std::string_view earnCaption = "EARN POINTS";
constexpr std::string_view editCaption = "edit profile";

}  // namespace

// Each Slide remembers where its node stands now, so the strip and the ticker must already be in
// place.
ViewSwitch::ViewSwitch(Timeline& timeline, const Parts& parts)
    : parts_(parts),
      earnButton_(parts.ticker.earnButton()),
      editControl_(parts.header.editControl()),
      stripSlide_(timeline, parts.strip, stripAwayX),
      tickerSlide_(timeline, parts.ticker, tickerAwayX) {
    earnButton_.caption.setText(earnCaption);
    parts_.header.setEditCaption(editCaption);
    armEarnPoints();
}

void ViewSwitch::armEarnPoints() {
    earnButton_.armOnce(
        {.atClick = [this] { earnPointsPressed(); }, .afterRegrow = [this] { earnPointsStart(); }});
}

void ViewSwitch::earnPointsPressed() {
    // Ends a drag before the slide begins, since a drag holds the strip's x at its home.
    parts_.strip.resetGameBoxLocations();
    editControl_.visible = false;
    stripSlide_.out();
}

void ViewSwitch::earnPointsStart() {
    earnButton_.caption.setText("MAIN MENU");
    parts_.earnPage.open();
    // The way out is armed again after the shrink, not within the click that closes the page.
    earnButton_.armOnce(
        {.atClick = [this] { doneEarningPoints(); }, .afterShrink = [this] { armEarnPoints(); }});
}

void ViewSwitch::doneEarningPoints() {
    earnButton_.caption.setText(earnCaption);
    parts_.earnPage.close();
    stripSlide_.back();
    editControl_.visible = true;
}

void ViewSwitch::armEditProfile() {
    editControl_.armOnce(
        {.atClick = [this] { editProfile(); }, .afterRegrow = [this] { editProfileStart(); }});
}

void ViewSwitch::editProfile() {
    stripSlide_.out();
    // The earn-points button leaves with the ticker, and takes no press from the start of the
    // slide.
    tickerSlide_.out();
}

void ViewSwitch::editProfileStart() {
    parts_.header.setEditCaption("done editing");
    parts_.editor.open();
    editControl_.armOnce({.atClick = [this] { doneEditing(); }, .afterShrink = [this] { armEditProfile(); }});
}

void ViewSwitch::doneEditing() {
    parts_.header.setEditCaption(editCaption);
    parts_.editor.close();
    stripSlide_.back();
    tickerSlide_.back();
}

}  // namespace brambleroo

#include "network/overlay.h"

namespace brambleroo {

using namespace look;

Overlay::Overlay(Node& parent, Timeline& timeline, PicturePtr exitButtonImage, std::function<void()> close)
    : Node(parent, "arcadeOverlay"),
      exitButton_(*this, timeline, std::move(exitButtonImage)),
      initialScreenSprite_(*this, {0, 0, mastheadPanelSize.width, mastheadPanelSize.height}),
      loadingText_(initialScreenSprite_, bold(100, accent, Align::center),
                   oneLine(mastheadPanelSize.width, mastheadPanelSize.height), "LOADING...") {
    initialScreenSprite_.moveTo(mastheadPanelStart);
    exitButton_.armOnce({.afterRegrow = std::move(close)});
    // Its pages change only at a press, a reply or a step of the news, while the game beneath moves on:
    // drawn again each frame, they cost more than a run.
    keptWhileItMoves = true;
}

void Overlay::startLoginPage(MainPageContext context, GameSync& sync) {
    loginPage_.emplace(*this, std::move(context), sync,
                       LoginPage::Listener{.built = [this] { initialScreenSprite_.visible = false; },
                                           .handingOver = [this] { exitButton_.disarm(); }});
}

}  // namespace brambleroo

/*
 * Creates each alert, toast or push picture on the canvas, owns it in showing_, and removes it
 * when its own callback says that it is done. Banners go to their queue instead. Nothing limits
 * how many pop-ups stand at once.
 */
#include "network/popups/pop_ups.h"

#include "network/popups/baseline_xp.h"
#include "network/popups/push_notification.h"

namespace brambleroo {

PopUps::PopUps(Node& canvas, Platform& platform, const look::EmbeddedPictures& pictures,
               const look::LayoutOffsets& offsets, Actions actions)
    : canvas_(canvas),
      platform_(platform),
      pictures_(pictures),
      offsets_(offsets),
      actions_(std::move(actions)),
      banners_(canvas, platform.timeline, pictures.XPcoin) {}

template <class PopUp, class... Args>
PopUp& PopUps::add(Args&&... args) {
    // The list holds pointers, so the reference returned here stays good while other pop-ups come
    // and go.
    showing_.push_back(std::make_unique<PopUp>(canvas_, std::forward<Args>(args)...));
    return static_cast<PopUp&>(*showing_.back());
}

void PopUps::remove(const Node& popUp) {
    std::erase_if(showing_, [&](const auto& held) { return held.get() == &popUp; });
}

void PopUps::raiseAlert(AlertKind kind) {
    auto& alert = add<Alert>(platform_.timeline, pictures_, kind, offsets_.offsetY);
    // Only the sign-out alert signs out; an accepted alert of another kind opens the arcade.
    alert.activate(actAndRemove(alert, kind == AlertKind::logout ? actions_.signOut : actions_.openArcade));
}

void PopUps::raiseToast() {
    auto& toast = add<BaselineXP>(platform_.timeline, pictures_.XPcoin, offsets_.offsetX);
    toast.activate([this, &toast] { remove(toast); });
}

void PopUps::raisePushPicture(ServerLink& link, SavedLogin& login) {
    auto& push = add<PushNotification>(platform_, pictures_, offsets_.offsetY);
    push.activate(link, login, actAndRemove(push, actions_.openArcade));
}

std::function<void(look::Modal::Answer)> PopUps::actAndRemove(const Node& popUp,
                                                              std::function<void()> action) {
    return [this, &popUp, action](look::Modal::Answer answer) {
        if (answer == look::Modal::Answer::accepted) action();
        // This must come last: it destroys the pop-up that is making this call.
        remove(popUp);
    };
}

}  // namespace brambleroo

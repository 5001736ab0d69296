#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "network/link/saved_login.h"
#include "network/link/server_link.h"
#include "network/look/layout_offsets.h"
#include "network/popups/alert.h"
#include "network/popups/banner.h"

namespace brambleroo {

// Raises the arcade's pop-ups, each above all that the canvas holds so far, and keeps them until they are
// done.
class PopUps : Pinned {
public:
    // What the action buttons do.
    struct Actions {
        std::function<void()> openArcade;
        std::function<void()> signOut;
    };

    PopUps(Node& canvas, Platform& platform, const look::EmbeddedPictures& pictures,
           const look::LayoutOffsets& offsets, Actions actions);

    void raiseBanner(BannerEntry entry) { banners_.raise(std::move(entry)); }
    void raiseAlert(AlertKind kind);
    void raiseToast();
    void raisePushPicture(ServerLink& link, SavedLogin& login);

private:
    template <class PopUp, class... Args>
    PopUp& add(Args&&... args);
    void remove(const Node& popUp);
    std::function<void(look::Modal::Answer)> actAndRemove(const Node& popUp, std::function<void()> action);

    Node& canvas_;
    Platform& platform_;
    const look::EmbeddedPictures& pictures_;
    const look::LayoutOffsets& offsets_;
    Actions actions_;
    BannerQueue banners_;
    std::vector<std::unique_ptr<Node>> showing_;
};

}  // namespace brambleroo

#pragma once

#include <functional>
#include <optional>

#include "network/link/saved_login.h"
#include "network/link/server_link.h"
#include "network/look/embedded_pictures.h"
#include "network/look/modal.h"

namespace brambleroo {

// The picture that the arcade has published, shown once for each publication, with a button into the arcade.
class PushNotification : public Node {
public:
    using Answer = look::Modal::Answer;

    PushNotification(Node& parent, Platform& platform, const look::EmbeddedPictures& pictures,
                     double offsetY);

    // With nothing new to show it ends as if closed. `whenGone` may destroy it.
    void activate(ServerLink& link, SavedLogin& login, std::function<void(Answer)> whenGone);

private:
    struct Poster : look::Modal {
        Poster(Node& parent, Timeline& timeline, const look::EmbeddedPictures& pictures,
               PicturePtr published);

        Bitmap picture;
        look::CloseButton close;
        look::Button arcade;
        look::Coin leftCoin;
        look::Coin rightCoin;
    };

    void timeLoaded(ServerLink& link, SavedLogin& login, const std::string& time);
    void bitmapLoaded(PicturePtr picture);
    void destroyNotLoaded();

    Platform& platform_;
    const look::EmbeddedPictures& pictures_;
    std::function<void(Answer)> whenGone_;
    Handle download_;
    std::optional<Poster> poster_;
};

}  // namespace brambleroo

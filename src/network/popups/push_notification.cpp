/*
 * Asks the server for a publication time, and only if that is newer than the stored one fetches
 * the picture and shows it as a poster. Each stage starts from the answer to the one before and
 * replaces its handle in download_. Every path ends in one call of whenGone, either through the
 * poster or through destroyNotLoaded().
 */
#include "network/popups/push_notification.h"

#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr double popUpX = 168;
constexpr double pictureTop = 100;
constexpr double dimming = 0.5;
constexpr Size buttonSize{600, 90};
constexpr double coinScale = 0.5;
constexpr double coinInset = 15;

// A file of one number usually ends in a line break.
std::optional<double> numberIn(const std::string& file) {
    // "12\n" is cut to "12". For a file of nothing but blanks the search gives npos, and npos + 1
    // wraps to 0, so the parser gets an empty text.
    return protocol::parseNumber(file.substr(0, file.find_last_not_of(" \t\r\n") + 1));
}

}  // namespace

// picture and close are declared before arcade, whose place is worked out from their heights. With
// heights of 800 and 100 the button's middle is at 450, as far below the centre as the close
// button's is above it.
PushNotification::Poster::Poster(Node& parent, Timeline& timeline, const look::EmbeddedPictures& pictures,
                                 PicturePtr published)
    : Modal(parent, timeline, dimming),
      picture(box, std::move(published)),
      close(box, "pushNotificationCloseButtonSprite", timeline, pictures.exitButtonImage),
      arcade(box, "pushNotificationArcadeSprite", timeline,
             {.center = {0, (picture.height() + close.height()) / 2},
              .size = buttonSize,
              .caption = "Quillomar Arcade",
              .shadow = false}),
      leftCoin(arcade, pictures.XPcoin, {}, coinScale),
      rightCoin(arcade, pictures.XPcoin, {}, coinScale) {
    picture.center();
    // Undoes the centring for the poster as a whole: the picture's left edge comes to 0 and its
    // top to pictureTop.
    box.moveTo({-picture.x, pictureTop - picture.y});
    close.placeCorner({picture.bounds().right(), picture.y - close.height()});
    leftCoin.x = -buttonSize.width / 2 + coinInset;
    // x is a left edge, so the right coin also subtracts its own width: one 60 wide stands at 300
    // - 15 - 60 = 225.
    rightCoin.x = buttonSize.width / 2 - coinInset - rightCoin.width();
}

PushNotification::PushNotification(Node& parent, Platform& platform, const look::EmbeddedPictures& pictures,
                                   double offsetY)
    : Node(parent), platform_(platform), pictures_(pictures) {
    moveTo({popUpX, -offsetY});
}

// The handlers keep references to link and login, so both must outlive the time download.
void PushNotification::activate(ServerLink& link, SavedLogin& login, std::function<void(Answer)> whenGone) {
    whenGone_ = std::move(whenGone);
    download_ = link.fetchText(
        "Games/time.txt", [this, &link, &login](const std::string& time) { timeLoaded(link, login, time); },
        [this] { destroyNotLoaded(); });
}

void PushNotification::timeLoaded(ServerLink& link, SavedLogin& login, const std::string& time) {
    const std::optional<double> published = numberIn(time);
    if (!published || *published <= login.storedTime()) return destroyNotLoaded();
    // What is stored is the present time, not the published one. With 100 stored, a file saying
    // 150 passes; if it is now 200, the same file fails next time.
    login.setStoredTime(static_cast<double>(platform_.now()));
    download_ = link.fetchPicture(
        "Games/pushNotification.png", [this](PicturePtr picture) { bitmapLoaded(std::move(picture)); },
        [this] { destroyNotLoaded(); });
}

void PushNotification::bitmapLoaded(PicturePtr picture) {
    Poster& poster = poster_.emplace(*this, platform_.timeline, pictures_, std::move(picture));
    poster.appear(poster.close, poster.arcade, std::move(whenGone_));
}

void PushNotification::destroyNotLoaded() {
    // The callback may destroy this object, so it is first moved out into a temporary that lives
    // until the call returns.
    std::exchange(whenGone_, nullptr)(Answer::closed);
}

}  // namespace brambleroo

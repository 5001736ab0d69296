#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "network/look/shapes.h"
#include "platform/display/bitmap.h"
#include "platform/motion/timer.h"
#include "platform/motion/tween.h"

namespace brambleroo {

enum class BannerKind { earnPoints, levelUp, noNetwork };

struct BannerEntry {
    BannerKind kind;
    std::string number = "0";  // the points, or the rank
    std::string message;       // what they are for, or the rank's name
    std::string gameID;        // never shown
};

// A wide panel that slides down from above the screen, stays three seconds and slides back up.
class Banner : public Node {
public:
    Banner(Node& parent, Timeline& timeline, PicturePtr XPcoin);

    // `whenGone` may activate it again, or destroy it.
    void activate(const BannerEntry& entry, std::function<void()> whenGone);

private:
    void showPoints(const std::string& amount);
    void showHeadline(const std::string& headline);
    void stackOverMessage(Node& heading, double lift);

    look::Panel shape_;
    Node row_{*this};
    TextField plus_;
    TextField points_;
    Bitmap coin_;
    TextField headline_;
    TextField message_;
    Tween slide_;
    Timer hold_;
};

// Shows one banner at a time. Of those that wait, the newest comes next.
class BannerQueue : Pinned {
public:
    BannerQueue(Node& parent, Timeline& timeline, PicturePtr XPcoin)
        : parent_(parent), timeline_(timeline), XPcoin_(std::move(XPcoin)) {}

    void raise(BannerEntry entry);

private:
    void showNext();

    Node& parent_;
    Timeline& timeline_;
    PicturePtr XPcoin_;
    std::optional<Banner> banner_;
    std::vector<BannerEntry> bannerList_;
};

}  // namespace brambleroo

#include "network/gamebox/game_card.h"

namespace brambleroo {
namespace {

constexpr look::ButtonLook playLook{.center = {100, 266}, .size = {200, 90}, .caption = "PLAY"};
constexpr std::array<Point, CardContent::medallionCount> medallionCenters{{{271, 323},
                                                                           {405, 323},
                                                                           {539, 323},
                                                                           {673, 323},
                                                                           {204, 437},
                                                                           {338, 437},
                                                                           {472, 437},
                                                                           {606, 437},
                                                                           {740, 437}}};

constexpr Point titlePlace{236, 62};
constexpr TextFrame titleFrame = look::oneLine(600, 104);
constexpr look::CoinLabelLook pointsLook{.room = {238, 166, 360, 64},
                                         .style = look::bold(50, look::accent),
                                         .coinScale = 0.4,
                                         .suffix = " earned"};
constexpr Point expandPlace{84, 573.5};
// Over the medallions, and clear of the stats panel with its coin.
constexpr look::CoinLabelLook offerLook{.room = {120, 390, 590, 100}, .style = look::bold(104), .gap = 20};

using Medallions = std::array<Medallion, CardContent::medallionCount>;

// Their sheet is unpacked only while they are made.
Medallions makeMedallions(Node& card, const CardContent& content) {
    CardPictures pictures(content);
    return makeArray<CardContent::medallionCount>([&](std::size_t k) {
        return Medallion(card, medallionCenters[k], pictures.achievement(content.medallions[k]));
    });
}

}  // namespace

GameCard::GameCard(Node& parent, Timeline& timeline, const CardContent& content, const PicturePtr& coinOrNone,
                   Listener listener)
    : Node(parent),
      listener_(std::move(listener)),
      body_(*this, content),
      bodyBack_(*this, body_.form(), look::black),
      icon_(*this, {0, 0}),
      stats_(*this, content.reply.statisticsText()),
      play_(*this, "gameBoxPlaySprite", timeline, playLook),
      medallions_(makeMedallions(*this, content)),
      title_(*this, titlePlace, look::bold(86), titleFrame, content.reply.gameTitle),
      points_(*this, pointsLook, content.reply.gameXP),
      expand_(*this, "gameBoxExpandTextField", expandPlace, "expand ¬"),
      offer_(*this, offerLook, "ACTIVATE TO EARN " + content.reply.amountEarnedWhenActivated) {
    addChildAt(bodyBack_, 0);
    bodyBack_.moveTo({body_.x, body_.y});
    bodyBack_.mask = body_.mask;
    bodyBack_.visible = false;
    icon_.setPicture(unpacked(content.icon, cardRoom::icon, cardRoom::icon));
    points_.setCoin(coinOrNone);
    offer_.setCoin(coinOrNone);
    offer_.visible = false;
    fullHeight_ = std::max(height(), body_.y + body_.listsBottom());
    play_.arm({.afterShrink = listener_.play});
    clicks_.add(expand_.clicked.connect([this] { expandBox(); }));
    clicks_.add(body_.collapseAsked.connect([this] { collapseBox(); }));
    if (!content.reply.loggedInBefore()) dim();
}

void GameCard::setExpanded(bool expanded) {
    body_.setExpanded(expanded);
    bodyBack_.mask = body_.mask;
    expand_.visible = !expanded;
}

void GameCard::expandBox() {
    setExpanded(true);
    listener_.expanded();
}

void GameCard::collapseBox() {
    setExpanded(false);
    listener_.collapsed();
}

void GameCard::dim() {
    bodyBack_.visible = true;
    body_.alpha = expand_.alpha = look::dimmedAlpha;
    for (Medallion& medallion : medallions_) medallion.alpha = look::dimmedAlpha;
    stats_.fade(look::dimmedAlpha);
    points_.fadeCoin(look::dimmedAlpha);
    offer_.visible = true;
}

}  // namespace brambleroo

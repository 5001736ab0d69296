/*
 * Lays out the top of the main page at fixed places and fills it from a LoginReply. The
 * constructor shows the profile it is given and starts the avatar and icon downloads; showProfile
 * serves later profiles too, and fetches another avatar if the rank differs. The coin picture
 * comes separately, through setCoin. The requests are held in downloads_, which is declared last
 * and so is destroyed before the nodes that the handlers write to.
 */
#include "network/mainpage/header.h"

#include "network/mainpage/page_motion.h"

namespace brambleroo {
namespace {

constexpr double screenOverhang = 600;  // of the widest screen, on either side of the canvas
constexpr Rect backdropArea{-screenOverhang, -476, look::canvasWidth + 2 * screenOverhang, 476 + 682};
// Begins at -476 + 1158 - 4 = 678, under the last 4 units of the backdrop, so that no seam shows
// between them, and ends at 678 + 860 = 1538.
constexpr Rect shadeArea{backdropArea.x, backdropArea.y + backdropArea.height - 4, backdropArea.width, 860};
constexpr Gradient shadeFill{look::black, {look::black.rgb, 0}};

constexpr Rect panelArea{look::mastheadPanelEnd.x, look::mastheadPanelEnd.y, look::mastheadPanelSize.width,
                         look::mastheadPanelSize.height};

constexpr Point avatarPlace{14, 18};
constexpr double avatarSide = 512;
constexpr double avatarCorner = 230;

constexpr Point editControlCenter{290, 584};
constexpr Point editIconPlace{-160, -28};
constexpr Point editCaptionPlace{-92, -42};

constexpr double textLeft = 568;
constexpr Point namePlace{textLeft, 282};
constexpr TextStyle nameStyle = look::bold(92);  // shrinks far enough for the widest name of 24 letters
constexpr TextFrame nameFrame = look::oneLine(926, 124);
constexpr look::CoinLabelLook rankLook{.room = {textLeft, 404, 690, 66},
                                       .style = look::bold(52, look::accent),
                                       .coinScale = 0.4,
                                       .suffix = " earned"};
constexpr look::CoinLabelLook pointsLook{.room = {textLeft, 478, 760, 134}, .style = look::bold(110)};

}  // namespace

// rank_ must be set before showProfile runs, which compares with it. In here the two are equal, so
// the opening avatar is fetched once, by the constructor's own call.
Header::Header(Node& page, const MainPageContext& context, const LoginReply& profile)
    : Node(page),
      link_(context.link),
      rank_(profile.rank),
      shade_(page, {shadeArea}, shadeFill),
      backdrop_(*this, backdropArea, look::black),
      panel_(*this, panelArea),
      masthead_(*this, context.masthead),
      avatar_(*this, avatarPlace, avatarSide, avatarCorner, look::black),
      editControl_(*this, "mainPageEditProfileTextSprite", context.platform.timeline, pageEasing),
      editCaption_(editControl_, editCaptionPlace, look::regular(46, look::accent), look::oneLine(270, 84)),
      playerName_(*this, namePlace, nameStyle, nameFrame),
      rankLine_(*this, rankLook),
      spendablePoints_(*this, pointsLook) {
    // A child of the page and not of the header: as part of the header it would be drawn over the
    // lists that pass beneath.
    page.addChildAt(shade_, 0);
    shade_.takesPointer = false;
    // The masthead is the header's child, not the panel's, so the panel's corner is added to its
    // place.
    masthead_.moveTo(
        {panelArea.x + look::mastheadPicturePlace.x, panelArea.y + look::mastheadPicturePlace.y});
    avatar_.name = "mainPageAvatarBitmap";
    editControl_.moveTo(editControlCenter);
    // Relative to the control, whose child the icon is: (290 - 160, 584 - 28) puts it at (130,
    // 556) in the header.
    editIcon_.moveTo(editIconPlace);
    showProfile(profile);
    fetchAvatar(rank_, [this](PicturePtr avatar) { avatar_.setPicture(std::move(avatar)); });
    downloads_.add(link_.fetchPicture("General/EditProfile.png",
                                      [this](PicturePtr icon) { editIcon_.picture = std::move(icon); }));
}

void Header::showProfile(const LoginReply& profile) {
    playerName_.setText(profile.userName);
    rankLine_.setText(profile.rankName + ": " + profile.totalXP);
    spendablePoints_.setText(profile.currentXP);
    // rank_ stays what it was at the opening, so after a change of rank each later profile fetches
    // the avatar again.
    if (profile.rank != rank_)
        fetchAvatar(profile.rank, [this](PicturePtr avatar) { avatarLoaded(std::move(avatar)); });
}

void Header::setCoin(const PicturePtr& coin) {
    rankLine_.setCoin(coin);
    spendablePoints_.setCoin(coin);
}

void Header::fetchAvatar(const std::string& rank, ServerLink::PictureHandler onPicture) {
    // The rank is text from a reply, so it is escaped before it joins the path. Rank "3" gives
    // AvatarPNG/Pibbit_Avatar3.png.
    const std::string path = "AvatarPNG/Pibbit_Avatar" + protocol::percentEscape(rank) + ".png";
    downloads_.add(link_.fetchPicture(path, std::move(onPicture)));
}

void Header::avatarLoaded(PicturePtr avatar) {
    // Replaces a picture but never supplies the first, so the opening avatar cannot arrive late
    // and cover a newer one.
    if (avatar_.picture()) avatar_.setPicture(std::move(avatar));
}

}  // namespace brambleroo

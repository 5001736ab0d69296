#pragma once

#include <string>

#include "network/link/login_reply.h"
#include "network/look/button.h"
#include "network/look/coin_label.h"
#include "network/look/tile.h"
#include "network/mainpage/page_context.h"

namespace brambleroo {

// Who is signed in: avatar, name, rank and points, on a backdrop that hides whatever is dragged up under it.
class Header : public Node {
public:
    Header(Node& page, const MainPageContext& context, const LoginReply& profile);

    void showProfile(const LoginReply& profile);
    void setCoin(const PicturePtr& coin);

    look::Pressable& editControl() { return editControl_; }
    void setEditCaption(std::string_view caption) { editCaption_.setText(caption); }

private:
    void fetchAvatar(const std::string& rank, ServerLink::PictureHandler onPicture);
    void avatarLoaded(PicturePtr avatar);

    ServerLink& link_;
    const std::string rank_;  // that the page was opened with
    Shape shade_;             // lets the backdrop fade into the dimmed game, beneath all else on the page
    FilledRect backdrop_;
    look::Panel panel_;
    Bitmap masthead_;
    look::Tile avatar_;
    look::Pressable editControl_;
    Bitmap editIcon_{editControl_};
    look::Label editCaption_;
    look::Label playerName_;
    look::CoinLabel rankLine_;
    look::CoinLabel spendablePoints_;
    Handles downloads_;
};

}  // namespace brambleroo

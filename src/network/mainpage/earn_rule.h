// The five social awards, and the rule that decides what the row of each shows.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace brambleroo {

// In the order of their rows, which is also that of their ids and amounts.
enum class SocialAction { invite, wallPost, tweet, likeArcade, likeStudio };
inline constexpr std::size_t socialAwardCount = 5;

struct AwardKind {
    SocialAction action;
    const char* name;  // of its button in the display tree
    std::string_view title;
    std::string_view caption;
    std::string_view redeemedText;
    bool onFacebook = true;  // and so in need of the link
};

inline constexpr std::string_view recentlyRedeemed = "RECENTLY REDEEMED.\nTRY AGAIN LATER";
inline constexpr std::string_view alreadyRedeemed = "ALREADY REDEEMED.\nGOOD JOB!";

inline constexpr std::array<AwardKind, socialAwardCount> awardKinds{{
    {SocialAction::invite, "inviteFriends", "INVITE FACEBOOK FRIENDS", "INVITE", recentlyRedeemed},
    {SocialAction::wallPost, "postToWall", "FACEBOOK WALL POST", "POST", recentlyRedeemed},
    {SocialAction::tweet, "tweet", "TWEET THIS", "TWEET", recentlyRedeemed, false},
    {SocialAction::likeArcade, "likePibbit", "LIKE QUILLOMAR ARCADE", "LIKE", alreadyRedeemed},
    {SocialAction::likeStudio, "likeWendlo", "LIKE QUILLOMAR STUDIO", "LIKE", alreadyRedeemed},
}};

enum class RowState { available, redeemed, linkNeeded };
enum class LinkState { unchecked, linked, notLinked };

struct EarnRule {
    using Flags = std::array<std::string, socialAwardCount>;

    Flags socialAwardFlags;  // the server's; "FALSE" means not now
    LinkState socialLinkState = LinkState::unchecked;
    bool earnRowsSuspended = false;  // while the flags are being asked for again

    RowState stateOf(std::size_t row) const;
    bool acts(std::size_t row) const { return stateOf(row) == RowState::available && !earnRowsSuspended; }

    // Facebook has been signed in to. Its rows look available until the server says otherwise.
    void link();
};

}  // namespace brambleroo

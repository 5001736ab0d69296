#pragma once

#include <string>
#include <vector>

#include "network/mainpage/earn_rule.h"
#include "network/mainpage/page_context.h"

namespace brambleroo {

// Starts the social actions with the texts and the picture that the server has for the running game. What has
// not arrived is left empty.
class SocialPosts : Pinned {
public:
    explicit SocialPosts(const MainPageContext& context);

    void perform(SocialAction action) const;
    void toggleFacebookLink() const;

private:
    void socialMediaTextLoaded(const std::string& file);
    std::string text(std::size_t index) const;

    SocialWrapper& wrapper_;
    Http& http_;
    std::vector<std::string> socialMediaArray_;
    PicturePtr tweetPicture_;
    Handles downloads_;
};

}  // namespace brambleroo

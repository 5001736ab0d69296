#pragma once

#include <string>
#include <string_view>

#include "platform/net/transfer.h"

namespace brambleroo {

// An arcade in memory, with tiny pictures, that answers soundly for all but one script or file.
class LyingArcade {
public:
    static constexpr const char* userID = "u7";

    LyingArcade();

    // From now on whatever is asked for under that last part of a path gets this answer.
    void lie(std::string name, std::string_view answer);

    HttpReply answer(const HttpRequest& request) const;

private:
    std::string soundAnswer(std::string_view name) const;

    std::string picture_;
    std::string sheet_;
    std::string liedAbout_;
    std::string lie_;
};

}  // namespace brambleroo

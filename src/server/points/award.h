#pragma once

#include <string>

namespace brambleroo::server {

enum class Repeat { always, daily, never };

struct Award {
    std::string gameID;
    std::string awardID;
    int points;
    std::string text;  // for the game's banner
    Repeat repeat;
};

}  // namespace brambleroo::server

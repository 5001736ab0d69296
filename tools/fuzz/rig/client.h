#pragma once

#include "app/app.h"
#include "rig/lying_arcade.h"

namespace brambleroo {

// What is too slow to make for every input: a game that never gets to its first frame, and its arcade.
struct IdleGame {
    IdleGame();

    LyingArcade arcade;
    Platform platform;
    App app{platform};
    look::EmbeddedPictures pictures{platform.files};
};

// The parts of the arcade's client, new for one input: online, signed in, on a first start's progress.
struct Client {
    // The input is the name of a script or file, a space, and what the arcade answers for it.
    explicit Client(std::string_view input);

    // Hands over replies, and the replies to what they ask in turn.
    void receive();

    IdleGame& game;
    const std::string liedAbout;
    Platform& platform{game.platform};
    AppRoot& root{game.app.root};
    const ArcadeOptions options{"android", "landscape", "mobile"};
    const look::LayoutOffsets offsets{};
    Node canvas;

    ServerLink link{platform};
    SavedLogin login{platform};
    PopUps popUps{canvas, platform, game.pictures, offsets, {}};
    Awards awards{link, login, popUps, options};
    Spending spending{root, link, login, popUps};
    GameSync sync{root, link, awards};
};

}  // namespace brambleroo

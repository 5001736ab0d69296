/*
 * Sets up a signed-in client for each input around one game that lasts as long as the process. The
 * constructor therefore installs the new lie, drops old timers and resets the root state before it
 * signs in.
 */
#include "rig/client.h"

#include "rig/fuzz.h"
#include "support/game_setup.h"

namespace brambleroo {
namespace {

// The network callback holds a pointer to the arcade, so the arcade must outlive the platform made
// from this setup.
PlatformSetup connectedTo(const LyingArcade& arcade) {
    PlatformSetup setup = gameSetup({}, "http://arcade.invalid");
    setup.network = std::bind_front(&LyingArcade::answer, &arcade);
    return setup;
}

IdleGame& theGame() {
    static IdleGame game;
    return game;
}

}  // namespace

IdleGame::IdleGame() : platform(connectedTo(arcade)) {}

// Taking the word also shortens the input: from "time.txt 5", liedAbout becomes "time.txt" and the
// lie is "5".
Client::Client(std::string_view input) : game(theGame()), liedAbout(takeWord(input)) {
    game.arcade.lie(liedAbout, input);
    platform.timeline.advance();  // lets go of the last input's timers
    root.state = {};
    login.signIn("Hazel", "hedgerow-42", LyingArcade::userID);
    link.checkInternetStatus();
    receive();
}

void Client::receive() {
    while (platform.http.busy()) platform.http.deliver();
}

}  // namespace brambleroo

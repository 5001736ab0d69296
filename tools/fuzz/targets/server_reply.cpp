// What the arcade answers, through the handlers that need no page: points, sync, the push picture and all
// that goes into a game's card.
#include "network/gamebox/card_download.h"
#include "protocol/arcade.h"
#include "rig/client.h"
#include "rig/soundness.h"

namespace brambleroo {
namespace {

void transact(Client& client) {
    client.awards.earnPoints({LyingArcade::userID, protocol::bramblerooGameID, "2"});
    client.spending.spendPoints("1000", [](bool) {});
}

void sync(Client& client) {
    // The client starts each input with a fresh state, so the user has to be set before the sync.
    client.root.state.userID = LyingArcade::userID;
    client.sync.syncGameState(protocol::buildRecord(client.root.state.progress(), 0));
}

void downloadCard(Client& client) {
    bool ended = false;
    // The download is local and its callback writes to a local flag, so the replies are delivered
    // here, before both go out of scope, and not left to the caller.
    const CardDownload download(client.platform.timeline, client.link, ByteBudget(64 << 20), 1,
                                LyingArcade::userID, [&](const std::optional<CardContent>& content) {
                                    // Called only to run its parsing on the reply; the text is
                                    // dropped.
                                    if (content) content->reply.statisticsText();
                                    // Set without content too: a download that fails still has to
                                    // report its end, and only silence breaks the promise.
                                    ended = true;
                                });
    client.receive();
    require(ended, "a card's download ends");
}

// Picks the handler that will request the name lied about, so that the lie gets read. Any other
// name, such as a picture's, gets no further than the sign-in.
void ask(Client& client) {
    const std::string& name = client.liedAbout;
    if (name == protocol::script::newAmounts) return client.awards.updatePointAwards("1", client.root.state);
    if (name == protocol::script::gameTransaction) return transact(client);
    if (name == protocol::script::syncGame) return sync(client);
    if (name == "time.txt") return client.popUps.raisePushPicture(client.link, client.login);
    if (name == protocol::script::gameBox || name.ends_with(".xml")) downloadCard(client);
}

}  // namespace

void fuzz(std::string_view input) {
    Client client(input);
    client.login.setStoredTime(0);
    ask(client);
    // Delivers what the handlers asked for, so that the progress is checked after the replies have
    // taken effect.
    client.receive();
    requireItTravels(client.root.state.progress());
}

}  // namespace brambleroo

/*
 * Plays a game client against a scripted server and checks when the player's progress is sent,
 * replaced, kept or cleared. A test changes the shared `state`, gives the server a reply for each
 * script, and then saves, taps or signs out to make the client send. `device.receive()` lets the
 * replies take effect, so a reply must be in place before the action that asks for it.
 */
#include "network/client_fixture.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The 777 coins are an amount that no test saves, so finding them in `state` or in a later sync
// proves that the reply's record was applied.
Form syncReply(const char* result, const char* firstTimeFlag, const std::string& userID = "u7") {
    const auto record = protocol::buildRecord({.userID = userID, .playerCoins = 777}, 0);
    return {{"result", result}, {"firstTimeFlag", firstTimeFlag}, {"gameSave", protocol::recordText(record)}};
}

class Sync : public ClientTest {
protected:
    // On a linked device the save is what sends a sync; assigning `state.playerCoins` alone sends
    // nothing.
    void save(int coins) {
        state.playerCoins = coins;
        device.root().saveSharedObjects();
    }

    // Holds the reply to this save's sync. Later syncs are kept.
    ScriptedServer::Request saveAndHold(int coins, const Form& reply) {
        const auto request = server.hold(script::syncGame, reply, [&] { save(coins); });
        server.reply(script::syncGame, syncReply("KEEP", "FALSE"));
        return request;
    }

    // Whose coins, and how many, each sync has carried.
    std::vector<std::string> synced() const {
        std::vector<std::string> summaries;
        for (const Form& call : server.calls(script::syncGame)) {
            const auto progress =
                protocol::readRecord(protocol::splitRecord(call.text("information"))).value();
            summaries.push_back(progress.userID + " " + std::to_string(progress.playerCoins));
        }
        return summaries;
    }

    // On a linked device, with coins that the server has not heard of.
    void reopenWithUnsyncedCoins(const Form& loginReply) {
        signIn();
        state.playerCoins = 500;
        server.reply(script::login, loginReply);
        device.openArcade();
        device.receive();
    }

    const Form refusal{{"result", "Wrong username or password"}};
};

TEST_F(Sync, ASignInSendsTheWholeRecordAndTheLinkOutlastsAKeep) {
    state.playerCoins = 40;  // as loaded at start-up, with no save yet
    signIn();
    save(90);
    device.receive();
    EXPECT_THAT(synced(), ElementsAre("u7 40", "u7 90"));
}

TEST_F(Sync, AnUnlinkedDeviceSendsNothing) {
    save(40);
    device.receive();
    EXPECT_THAT(synced(), IsEmpty());
}

TEST_F(Sync, OnlyAFirstKeepEarnsTheBonusAndOnlyAnOverwriteIsApplied) {
    signIn();
    server.release(saveAndHold(10, syncReply("OVERWRITE", "TRUE")));
    device.receive();
    // The third sync is the overwrite itself: applying it changed the coins to 777, and that was
    // sent in turn.
    EXPECT_THAT(synced(), ElementsAre("u7 0", "u7 10", "u7 777"));

    server.release(saveAndHold(20, syncReply("KEEP", "TRUE", "other")));
    device.receive();
    EXPECT_EQ(state.playerCoins, 20);
    // One transaction for both halves: the TRUE flag on the overwrite earned nothing, and the
    // KEEP's bonus went to the user named in the reply's record, not to u7.
    EXPECT_THAT(server.calls(script::gameTransaction),
                ElementsAre(Form{{"userID", "other"}, {"gameID", "1"}, {"awardID", "0"}}));
}

TEST_F(Sync, ASlowOverwriteUndoesNeitherALaterSaveNorASignOut) {
    device.signIn("Hazel");
    const auto beforePurchase = saveAndHold(10, syncReply("OVERWRITE", "FALSE"));
    // The later save makes the held reply out of date; applying it would bring 777 coins back
    // after 7 were spent.
    save(3);
    server.release(beforePurchase);
    device.receive();
    EXPECT_EQ(state.playerCoins, 3);

    const auto beforeSignOut = saveAndHold(10, syncReply("OVERWRITE", "FALSE"));
    device.signOut();
    // The sign-out has to finish first, so that the held reply reaches a device whose progress is
    // already cleared.
    device.receiveUntil([&] { return !device.arcadeOpen(); });
    server.release(beforeSignOut);
    device.receive();
    EXPECT_EQ(state.progress(), protocol::Progress{});
    EXPECT_FALSE(device.pibbit().loggedIn());
}

TEST_F(Sync, SignOutClearsNothingUntilTheServerHasTheProgress) {
    device.signIn("Hazel");
    state.playerCoins = 500;  // as if its sync had been lost
    server.reply(script::syncGame, {.fault = ScriptedServer::Fault::hangUp});
    device.signOut();
    device.receive();
    device.wait(1);
    EXPECT_TRUE(device.shows("Network Unavailable"));
    EXPECT_TRUE(device.pibbit().loggedIn() && device.arcadeOpen());
    EXPECT_EQ(state.playerCoins, 500);

    // The sign-out sends the progress itself and waits for the receipt. Closing the arcade
    // meanwhile abandons it, so the KEEP that arrives later must not clear the 500 coins.
    const auto slow = server.hold(script::syncGame, {{"result", "KEEP"}}, [&] { device.signOut(); });
    EXPECT_EQ(synced().back(), "u7 500");
    device.closeArcade();  // the player gives up and goes back to the game
    server.release(slow);
    device.receive();
    EXPECT_EQ(state.playerCoins, 500);
}

TEST_F(Sync, BrokenRepliesChangeNothing) {
    signIn();
    auto replies = brokenReplies(syncReply("OVERWRITE", "FALSE"));
    // These bodies lack what their result needs: an overwrite with no record or a cut-off one, and
    // a first KEEP with no record to name who earns the bonus.
    for (const char* body :
         {"result=OVERWRITE", "result=OVERWRITE&gameSave=u7|1|50|", "result=KEEP&firstTimeFlag=TRUE"}) {
        replies.push_back({.body = body});
    }
    Form overlong = syncReply("OVERWRITE", "FALSE");
    overlong.set("gameSave", overlong.text("gameSave") + std::string(300, '|'));
    replies.push_back({.body = overlong.encode()});
    for (const auto& reply : replies) {
        server.reply(script::syncGame, reply);
        save(10);
        const protocol::Progress saved = state.progress();
        device.receive();
        EXPECT_EQ(state.progress(), saved) << reply.body;
    }
    EXPECT_THAT(server.calls(script::gameTransaction), IsEmpty());
}

TEST_F(Sync, ARefusedSignInSendsTheProgressAndThenClearsItOnce) {
    reopenWithUnsyncedCoins(refusal);
    EXPECT_THAT(synced(), ElementsAre("u7 0", "u7 500"));
    EXPECT_EQ(state.progress(), protocol::Progress{});
    EXPECT_TRUE(device.pibbit().loggedIn());

    // The first refusal cleared the link along with the coins, so a second one finds no account to
    // give up and leaves these 60 alone.
    state.playerCoins = 60;
    device.tapText("SIGN IN");
    device.receive();
    EXPECT_TRUE(device.shows("Please enter a valid username and/or password"));
    EXPECT_EQ(state.playerCoins, 60);
}

TEST_F(Sync, NothingIsClearedUnlessBothTheRefusalAndTheReceiptAreReal) {
    reopenWithUnsyncedCoins({{"notice", "Pay for the hotspot"}});
    EXPECT_TRUE(device.shows("Try again later"));
    // One of the two replies is spoilt at a time. Login is reset to a genuine refusal first, so in
    // the second round the refusal holds and the sync's receipt is what fails.
    for (const std::string_view broken : {script::login, script::syncGame}) {
        server.reply(script::login, refusal);
        auto replies = brokenReplies(refusal);
        replies.push_back({.body = "notice=closed"});
        for (const auto& reply : replies) {
            server.reply(broken, reply);
            device.tapText("SIGN IN");
            device.receive();
            EXPECT_EQ(state.playerCoins, 500) << broken << " " << reply.body;
        }
    }
    EXPECT_EQ(state.userID, "u7");
}

TEST_F(Sync, ProgressThatTheServerWillNotTakeStaysAndGoesToTheNextAccount) {
    reopenWithUnsyncedCoins({});
    server.reply(script::login, refusal);
    // The server answers but takes nothing: the link goes, and the coins stay to be sent under the
    // next user.
    server.reply(script::syncGame, Form{{"result", "Unknown user"}});
    device.tapText("SIGN IN");
    device.receive();
    EXPECT_EQ(state.playerCoins, 500);
    EXPECT_FALSE(device.root().linked());

    server.reply(script::login, ScriptedArcade::welcome("u8"));
    device.tapText("SIGN IN");
    device.receive();
    EXPECT_EQ(synced().back(), "u8 500");
}

TEST_F(Sync, TheRightPasswordCallsOffTheResetThatAWrongOneBegan) {
    reopenWithUnsyncedCoins({});
    server.reply(script::login, refusal);
    const auto surrender = server.hold(script::syncGame, {{"result", "KEEP"}}, [&] {
        device.tapText("SIGN IN");
        awaitText("Please enter a valid username and/or password");
    });
    server.reply(script::syncGame, Form{{"result", "KEEP"}});
    server.reply(script::login, ScriptedArcade::welcome());
    device.tapText("SIGN IN");
    // The three are the first sign-in's, the held one and the new sign-in's. Waiting for the third
    // puts the old receipt after the welcome, where acting on it would wipe the 500 coins.
    device.receiveUntil([&] { return synced().size() == 3; });
    server.release(surrender);
    device.awaitMainPage();
    EXPECT_EQ(state.playerCoins, 500);
}

TEST_F(Sync, AnotherUserStartsAfreshAndTheFirstKeepsTheirProgress) {
    reopenWithUnsyncedCoins(ScriptedArcade::welcome("u8"));
    EXPECT_THAT(synced(), ElementsAre("u7 0", "u7 500", "u8 0"));
    EXPECT_EQ(state.userID, "u8");
}

TEST_F(Sync, AnotherUserMustWaitUntilTheFirstOnesProgressIsSafe) {
    reopenWithUnsyncedCoins({});
    server.reply(script::login, ScriptedArcade::welcome("u8"));
    // The server has welcomed u8, but without a receipt for u7's coins the switch must not go
    // through.
    server.reply(script::syncGame, {.fault = ScriptedServer::Fault::hangUp});
    device.tapText("SIGN IN");
    device.receive();
    EXPECT_TRUE(device.shows("Try again later"));
    EXPECT_EQ(state.userID, "u7");
    EXPECT_EQ(state.playerCoins, 500);
}

}  // namespace
}  // namespace brambleroo

/*
 * Checks how settings are gathered from environment variables and from options passed in code. The
 * fixture sets prefixed variables for the whole process and removes them when a test ends, so none
 * leaks into the next. One test piles variables up and reads the settings again between steps; the
 * other sets one bad value at a time and expects an exception that names it.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace brambleroo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Configuring : public testing::Test {
protected:
    ~Configuring() override { forget(); }

    // The name is recorded as it is set, so that forget() can undo it. The last argument
    // overwrites, which lets a test give SERVER a second value.
    void give(const std::string& name, const std::string& value) {
        setenv(given_.emplace_back("BRAMBLEROO_" + name).c_str(), value.c_str(), 1);
    }
    void forget() {
        for (const std::string& name : given_) unsetenv(name.c_str());
    }

private:
    std::vector<std::string> given_;
};

std::string idList(int count) {
    std::string list = "id1";
    for (int number = 2; number <= count; ++number) list += ",id" + std::to_string(number);
    return list;
}

TEST_F(Configuring, OptionsHoldOverVariablesAndVariablesOverDefaults) {
    EXPECT_FALSE(Settings::fromEnvironment().serverNamed);
    EXPECT_EQ(Settings::fromEnvironment().serverAddress, "http://127.0.0.1:8737");
    give("OWN_ARCADE_PORT", "9123");
    EXPECT_EQ(Settings::fromEnvironment().ownArcadeAuthority, "127.0.0.1:9123");
    // No server is named yet, so its default address moves with the port.
    EXPECT_EQ(Settings::fromEnvironment().serverAddress, "http://127.0.0.1:9123") << "the game's own";
    give("SERVER", "https://one.example/");
    give("DATA_DIR", "/one");
    give("STUDIO_PAGE_ID", "42");
    give("ACHIEVEMENT_IDS", idList(20));
    const Settings settings = Settings::fromEnvironment();
    EXPECT_EQ(settings.serverAddress, "https://one.example");
    EXPECT_TRUE(settings.serverNamed);
    EXPECT_EQ(settings.dataFolder, "/one");
    EXPECT_EQ(settings.studioPageID, "42");
    EXPECT_EQ(settings.achievementIDs.back(), "id20");
    EXPECT_EQ(settings.arcadePageID, Settings().arcadePageID);

    const Settings chosen = Settings::fromEnvironment({"http://two.example:81", "/two"});
    EXPECT_EQ(chosen.probeTarget(), "http://two.example:81/");
    EXPECT_EQ(chosen.dataFolder, "/two");

    give("PROBE_ADDRESS", "https://probe.example/ping");
    EXPECT_EQ(Settings::fromEnvironment().probeTarget(), "https://probe.example/ping");
    // Set but empty differs from unset: the address becomes empty instead of falling back to the
    // default, and still counts as named.
    give("SERVER", "");
    EXPECT_EQ(Settings::fromEnvironment().serverAddress, "");
    EXPECT_TRUE(Settings::fromEnvironment().serverNamed);
}

TEST_F(Configuring, ABadValueIsRefusedByName) {
    // Twenty ids are accepted above; nineteen are too few, and a twentieth that repeats id1 is
    // refused too.
    const std::pair<const char*, std::string> cases[] = {
        {"SERVER", "arcade.example"},    {"SERVER", "http://arcade.example/?x"},
        {"TERMS_ADDRESS", "file:///x"},  {"FEED_ACTION_LABEL", "\xff"},
        {"ACHIEVEMENT_IDS", idList(19)}, {"ACHIEVEMENT_IDS", idList(19) + ",id1"},
        {"PASS_PHRASE", "short"},        {"CONTENT_DIR", "/no/such/folder"},
        {"OWN_ARCADE_PORT", "0"},        {"OWN_ARCADE_PORT", "65536"},
        {"OWN_ARCADE_PORT", "80a"},
    };
    for (const auto& [name, value] : cases) {
        give(name, value);
        EXPECT_THAT([] { Settings::fromEnvironment({.dataFolder = "/data"}); },
                    ThrowsMessage<std::exception>(HasSubstr(name)));
        // Left in place, this value could be the one refused in the next case.
        forget();
    }
    EXPECT_THAT([] { Settings::fromEnvironment({.dataFolder = "/dev/null"}); },
                ThrowsMessage<std::exception>(HasSubstr("must be a folder")));
}

}  // namespace
}  // namespace brambleroo

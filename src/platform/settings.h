#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "protocol/arcade.h"
#include "protocol/cipher_settings.h"
#include "protocol/game_state_record.h"

namespace brambleroo {

// What was given on the command line; it holds over the environment.
struct SettingOptions {
    std::optional<std::string> serverAddress;
    std::optional<std::filesystem::path> dataFolder;
};

// Every value that may differ between installations, each beside the end of its variable's name:
// SERVER stands for BRAMBLEROO_SERVER.
struct Settings {
    using AchievementIDs = std::array<std::string, protocol::achievementCount>;

    // The defaults, overridden by the environment and then by `options`, with both folders looked up.
    // Throws a std::exception whose message is one line for the player when a value has the wrong form.
    static Settings fromEnvironment(const SettingOptions& options = {});

    // "brambleroo.A001" to "brambleroo.A020".
    static AchievementIDs defaultAchievementIDs();

    // Where the reachability monitor knocks; empty when offline.
    std::string probeTarget() const;

    // SERVER, with no "/" at its end. Empty means offline: every request fails.
    std::string serverAddress = "http://" + std::string(protocol::defaultServerAuthority);
    bool serverNamed = false;  // SERVER or --server was given, even empty
    // Where the game's own arcade listens, and so the server unless one is named: "127.0.0.1:PORT", with
    // OWN_ARCADE_PORT for its port.
    std::string ownArcadeAuthority = std::string(protocol::defaultServerAuthority);
    std::string probeAddress;         // PROBE_ADDRESS; empty: the server itself
    protocol::CipherSettings cipher;  // PASS_PHRASE and ALPHABET

    std::string termsOfUseAddress = "https://arcade.example/useragreement";  // TERMS_ADDRESS
    std::string facebookPageAddress = "https://facebook.example/quillomar";  // FACEBOOK_ADDRESS
    std::string twitterPageAddress = "https://twitter.example/quillomar";    // TWITTER_ADDRESS
    std::string facebookSite = "https://facebook.example";                   // FACEBOOK_SITE
    std::string twitterSite = "https://twitter.example";                     // TWITTER_SITE
    std::string storePages = "https://store.example/apps/";               // STORE_PAGES; the app's id follows
    std::string feedActionAddress = "https://arcade.example/brambleroo";  // FEED_ACTION_ADDRESS
    std::string feedActionLabel = "Play Brambleroo";                      // FEED_ACTION_LABEL
    std::string facebookAppID = "brambleroo";                             // FACEBOOK_APP_ID
    std::string arcadePageID = "quillomar";                               // ARCADE_PAGE_ID
    std::string studioPageID = "wendlo";                                  // STUDIO_PAGE_ID
    std::string storeAppID = "example.wendlo.brambleroo";                 // STORE_APP_ID
    std::string adUnitID = "brambleroo-banner";                           // AD_UNIT_ID
    AchievementIDs achievementIDs = defaultAchievementIDs();              // ACHIEVEMENT_IDS, joined by commas

    std::filesystem::path dataFolder;     // DATA_DIR; empty: the stores live in memory alone
    std::filesystem::path contentFolder;  // CONTENT_DIR
};

}  // namespace brambleroo

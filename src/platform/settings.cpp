/*
 * Gathers the settings from the given options and the environment, and throws
 * `std::invalid_argument` at a value that does not fit. `fromEnvironment` starts from the defaults
 * and lets each reader overwrite its own fields, so an unset variable mostly leaves a default in
 * place. The port of the own arcade is read before the server's address, which is built from it
 * when no server is named.
 */
#include "platform/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "platform/net/address.h"
#include "protocol/environment.h"
#include "protocol/text.h"
#include "protocol/utf8.h"

namespace brambleroo {
namespace {

using protocol::environmentValue;

// The description completes the sentence "... must be ..." that `require` throws.
struct Shape {
    bool (*fits)(std::string_view);
    const char* description;
};

constexpr Shape address{isWebAddress, "an http:// or https:// address"};
constexpr Shape text{[](std::string_view value) { return protocol::decodeUtf8(value).has_value(); },
                     "UTF-8 text"};

// The pointer to a member lets one loop fill fields of different names; a new plain text setting
// needs just a row in the table below.
struct Variable {
    const char* name;
    std::string Settings::*field;
    Shape shape;
};

constexpr Variable variables[] = {
    {"BRAMBLEROO_PROBE_ADDRESS", &Settings::probeAddress, address},
    {"BRAMBLEROO_TERMS_ADDRESS", &Settings::termsOfUseAddress, address},
    {"BRAMBLEROO_FACEBOOK_ADDRESS", &Settings::facebookPageAddress, address},
    {"BRAMBLEROO_TWITTER_ADDRESS", &Settings::twitterPageAddress, address},
    {"BRAMBLEROO_FACEBOOK_SITE", &Settings::facebookSite, address},
    {"BRAMBLEROO_TWITTER_SITE", &Settings::twitterSite, address},
    {"BRAMBLEROO_STORE_PAGES", &Settings::storePages, address},
    {"BRAMBLEROO_FEED_ACTION_ADDRESS", &Settings::feedActionAddress, address},
    {"BRAMBLEROO_FEED_ACTION_LABEL", &Settings::feedActionLabel, text},
    {"BRAMBLEROO_FACEBOOK_APP_ID", &Settings::facebookAppID, text},
    {"BRAMBLEROO_ARCADE_PAGE_ID", &Settings::arcadePageID, text},
    {"BRAMBLEROO_STUDIO_PAGE_ID", &Settings::studioPageID, text},
    {"BRAMBLEROO_STORE_APP_ID", &Settings::storeAppID, text},
    {"BRAMBLEROO_AD_UNIT_ID", &Settings::adUnitID, text},
};

void require(bool fits, const std::string& name, const std::string& description) {
    if (!fits) throw std::invalid_argument(name + " must be " + description);
}

void readVariable(const Variable& variable, Settings& settings) {
    const auto value = environmentValue(variable.name);
    if (!value) return;
    require(variable.shape.fits(*value), variable.name, variable.shape.description);
    settings.*variable.field = *value;
}

// Paths are appended to this address, so a query or fragment is refused: what is added would
// become part of it. Slashes at the end are dropped because `probeTarget` adds its own, so a path
// of "/play//" becomes "/play".
std::string checkedServerAddress(std::string value, const char* name) {
    const bool takesPaths = isWebAddress(value) && value.find_first_of("?#") == std::string::npos;
    require(value.empty() || takesPaths, name,
            "an http:// or https:// address with no query, or empty to play offline");
    while (value.ends_with('/')) value.pop_back();
    return value;
}

void readOwnArcadePort(Settings& settings) {
    constexpr const char* name = "BRAMBLEROO_OWN_ARCADE_PORT";
    const auto value = environmentValue(name);
    if (!value) return;
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), port);
    // Each test catches something else: 70000 does not fit 16 bits and sets the error, "8080x"
    // stops before the end, and 0 parses but is no port to use.
    require(error == std::errc{} && end == value->data() + value->size() && port > 0, name,
            "a port from 1 to 65535");
    // Just the digits after the last colon are replaced, and the host and the colon stay.
    const std::string_view authority = protocol::defaultServerAuthority;
    settings.ownArcadeAuthority =
        std::string(authority.substr(0, authority.rfind(':') + 1)) + std::to_string(port);
}

// Here alone an empty variable differs from an unset one.
void readServerAddress(const std::optional<std::string>& option, Settings& settings) {
    constexpr const char* name = "BRAMBLEROO_SERVER";
    // The option wins over the variable, and either may be empty to play offline.
    if (option) {
        settings.serverAddress = checkedServerAddress(*option, "--server");
    } else if (const char* value = std::getenv(name)) {
        settings.serverAddress = checkedServerAddress(value, name);
    } else {
        settings.serverAddress = "http://" + settings.ownArcadeAuthority;
    }
    // True for an empty value as well, since playing offline was then asked for by name.
    settings.serverNamed = option || std::getenv(name);
}

void readAchievementIDs(Settings::AchievementIDs& ids) {
    constexpr const char* name = "BRAMBLEROO_ACHIEVEMENT_IDS";
    const auto value = environmentValue(name);
    if (!value) return;
    const auto given = protocol::split(*value, ',');
    const std::set<std::string> distinct(given.begin(), given.end());
    // The set drops duplicates, so a repeated id makes it smaller than `ids` and is refused. The
    // count of `given` must match too, or the copy below would run past the array or leave ids
    // unset.
    require(text.fits(*value) && given.size() == ids.size() && distinct.size() == ids.size() &&
                !distinct.contains(""),
            name, std::to_string(ids.size()) + " different ids joined by commas");
    std::ranges::copy(given, ids.begin());
}

std::filesystem::path chooseDataFolder(std::optional<std::filesystem::path> folder) {
    if (!folder) folder = environmentValue("BRAMBLEROO_DATA_DIR");
    if (!folder) folder = protocol::defaultDataFolder();
    // A folder that does not exist yet is accepted, but a path that names an existing file is not.
    require(!folder->empty() && (is_directory(*folder) || !exists(*folder)),
            "the data folder \"" + folder->string() + "\"", "a folder");
    // Made absolute so that a later change of the working directory does not move the data.
    return absolute(*folder);
}

}  // namespace

Settings Settings::fromEnvironment(const SettingOptions& options) {
    Settings settings;
    // Must precede `readServerAddress`, which may build the address from the port set here.
    readOwnArcadePort(settings);
    readServerAddress(options.serverAddress, settings);
    for (const Variable& variable : variables) readVariable(variable, settings);
    readAchievementIDs(settings.achievementIDs);
    settings.cipher = protocol::CipherSettings::fromEnvironment();
    settings.dataFolder = chooseDataFolder(options.dataFolder);
    settings.contentFolder = protocol::findContentFolder();
    return settings;
}

Settings::AchievementIDs Settings::defaultAchievementIDs() {
    AchievementIDs ids;
    // The number is padded to three digits: 9 gives "brambleroo.A009" and 10 gives
    // "brambleroo.A010".
    for (std::size_t number = 1; number <= ids.size(); ++number)
        ids[number - 1] = (number < 10 ? "brambleroo.A00" : "brambleroo.A0") + std::to_string(number);
    return ids;
}

std::string Settings::probeTarget() const {
    // Without a server there is nothing to probe, even if a probe address is set; `Reachability`
    // then reports one failure and starts no timer.
    if (serverAddress.empty()) return {};
    return probeAddress.empty() ? serverAddress + "/" : probeAddress;
}

}  // namespace brambleroo

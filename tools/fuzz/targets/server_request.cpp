// A request to the server, through the cipher into the real scripts and their database, or to its files.
//
// An input is "METHOD PATH BODY". With the method "SEAL" the body is a plain form, which is enciphered and
// posted to the script that PATH names; in it "ME" stands for the id of an account that exists.
#include <algorithm>
#include <optional>

#include "rig/fuzz.h"
#include "server/router.h"
#include "support/game_setup.h"
#include "support/temp_folder.h"

// Takes the place of libsodium's, which would allow ten inputs a second.
extern "C" int crypto_pwhash(unsigned char* key, unsigned long long keySize, const char* password,
                             unsigned long long passwordSize, const unsigned char*, unsigned long long,
                             std::size_t, int) {
    std::copy_n(password, std::min(keySize, passwordSize), key);
    return 0;
}

namespace brambleroo::server {
namespace {

// After so many the account has long been renamed, and its points are out of the ordinary.
constexpr int requestsPerArcade = 2000;

class TinyArcade {
public:
    HttpResponse answer(const HttpRequest& request) const { return router_.answer(request); }

    // Nothing when the game itself could not send it.
    std::optional<HttpRequest> seal(const std::string& script, std::string_view plain) const {
        protocol::Form variables;
        for (auto [name, value] : protocol::Form::decode(plain).value_or(protocol::Form{})) {
            if (value.starts_with("ME")) value.replace(0, 2, account_.userID);
            if (!protocol::canCarry(value)) return std::nullopt;
            variables.set(name, value);
        }
        return HttpRequest{.method = "POST",
                           .path = std::string(protocol::scriptFolder) + script,
                           .body = cipher_.sealRequest(variables, [](int) { return 0; })};
    }

private:
    TempFolder data_;
    Clock clock_ = systemTime;
    protocol::Cipher cipher_{{}};
    Catalogue catalogue_{contentFolder / "arcade/Games"};
    ArcadeDatabase database_{data_ / "arcade.sqlite"};
    MailFolder mail_{data_ / "mail"};
    Reminders reminders_{database_, mail_, mail_, clock_};
    Accounts accounts_{database_, reminders_};
    Account account_ = accounts_.create({"Hazel", "hedgerow-42"}, "hazel@example.org");
    Router router_{{database_, catalogue_, accounts_, reminders_, clock_}, {}, contentFolder / "arcade"};
};

TinyArcade& currentArcade() {
    static std::optional<TinyArcade> arcade;
    static int requests = 0;
    if (requests++ % requestsPerArcade == 0) arcade.emplace();
    return *arcade;
}

void serve(std::string_view input) {
    TinyArcade& arcade = currentArcade();
    const std::string method = takeWord(input);
    const std::string path = takeWord(input);
    const std::optional<HttpRequest> request =
        method == "SEAL" ? arcade.seal(path, input)
                         : HttpRequest{method, path, "http://arcade.invalid", std::string(input)};
    if (request) require(arcade.answer(*request).status < HttpStatus::internalError, "the server copes");
}

}  // namespace
}  // namespace brambleroo::server

void brambleroo::fuzz(std::string_view input) {
    server::serve(input);
}

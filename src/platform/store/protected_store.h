#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/signal.h"
#include "platform/core/workers.h"
#include "platform/store/keyring.h"
#include "platform/store/sealed_file.h"

namespace brambleroo {

// The saved password of one data folder: in the keyring where one answers, else in a sealed file. The
// game only ever touches a copy in memory, so a keyring's prompt holds up neither a frame nor the exit.
class ProtectedStore : Pinned {
public:
    // `keyring` may be null. With an empty folder nothing is kept.
    ProtectedStore(const std::filesystem::path& dataFolder, std::shared_ptr<Keyring> keyring);
    ~ProtectedStore();

    // Empty when none is saved, and while `loading`.
    const std::string& password() const { return password_; }

    // Saves it in the background, unless it is the same. It holds over a look-up still under way.
    void setPassword(const std::string& password);

    // Whether the keyring has yet to answer. If so `loaded` will be raised, and `password` is worth
    // reading again; if not, it was right from the start.
    bool loading() const { return lookUp_.pending(); }
    Signal<> loaded;

    void deliver() { clerk_.deliver(); }

    // Blocks until the look-up and the saves have ended, prompts and all; not for a running game.
    void wait();

private:
    using Clock = std::chrono::steady_clock;

    void lookUp();
    bool save(const std::string& password);
    template <class Call>
    auto askKeyring(Call call);

    const std::string owner_;
    const std::shared_ptr<Keyring> keyring_;
    const SealedFile sealedFile_;
    std::atomic<Clock::time_point> giveUpAt_ = Clock::time_point::max();

    std::string password_;
    bool replaced_ = false;
    Handle lookUp_;
    Handle save_;
    Workers clerk_{1};  // one, so that the calls keep their order
};

}  // namespace brambleroo

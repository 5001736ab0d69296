#include "platform/store/protected_store.h"

#include <future>

#include "platform/core/trace.h"

namespace brambleroo {
namespace {

using namespace std::chrono_literals;

// What the exit grants a keyring before the password goes to the sealed file instead.
constexpr auto exitPatience = 500ms;
constexpr auto exitCheckInterval = 50ms;

// One spelling for each folder, however the player named it.
std::string ownerName(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    const auto resolved = weakly_canonical(folder, error);
    return ((error ? folder : resolved) / "").string();
}

}  // namespace

// The call gets a thread of its own, which is left behind if it is still blocked when the game ends.
// Gives nothing, or false, in that case.
template <class Call>
auto ProtectedStore::askKeyring(Call call) {
    using Result = std::invoke_result_t<Call, Keyring&, std::string>;
    const auto givenUp = [this] { return Clock::now() > giveUpAt_.load(); };
    if (!keyring_ || givenUp()) return Result{};
    std::packaged_task<Result()> task(
        [call, keyring = keyring_, owner = owner_] { return call(*keyring, owner); });
    auto answer = task.get_future();
    std::thread(std::move(task)).detach();
    while (answer.wait_for(exitCheckInterval) != std::future_status::ready) {
        if (givenUp()) return Result{};
    }
    return answer.get();
}

// The sealed file exists only when the keyring missed the latest change, so it is the one to believe.
ProtectedStore::ProtectedStore(const std::filesystem::path& dataFolder, std::shared_ptr<Keyring> keyring)
    : owner_(ownerName(dataFolder)), keyring_(std::move(keyring)), sealedFile_(dataFolder / "password") {
    if (owner_.empty()) return;
    if (const auto sealed = sealedFile_.read()) {
        password_ = *sealed;
    } else if (keyring_) {
        lookUp();
    }
}

ProtectedStore::~ProtectedStore() {
    giveUpAt_ = Clock::now() + (save_.pending() ? exitPatience : 0ms);
    clerk_.wait();
}

void ProtectedStore::setPassword(const std::string& password) {
    if (password == password_) return;
    password_ = password;
    replaced_ = true;
    if (owner_.empty()) return;
    save_ = clerk_.run([this, password] { return save(password); },
                       [](bool saved) {
                           if (!saved) trace("ALERT: cannot save the password");
                       });
}

void ProtectedStore::wait() {
    clerk_.wait();
    deliver();
}

void ProtectedStore::lookUp() {
    const auto find = [](Keyring& keyring, const std::string& owner) { return keyring.lookUp(owner); };
    lookUp_ = clerk_.run([this, find] { return askKeyring(find); },
                         [this](const std::optional<std::string>& found) {
                             if (found && !replaced_) password_ = *found;
                             loaded.emit();
                         });
}

// An empty password is sealed too: it hides one that an unreachable keyring may still hold.
bool ProtectedStore::save(const std::string& password) {
    const auto keep = [password](Keyring& keyring, const std::string& owner) {
        return keyring.keep(owner, password);
    };
    if (!askKeyring(keep)) return sealedFile_.write(password);
    sealedFile_.remove();
    return true;
}

}  // namespace brambleroo

/*
 * Turns the store's state into at most one message a call, damage before failing writes, and
 * remembers what was told.
 */
#include "shell/saving_notices.h"

#include "protocol/environment.h"

namespace brambleroo {
namespace {

// With "~" for the home folder.
std::string asThePlayerKnowsIt(const std::filesystem::path& folder) {
    // With /home/player as home, /home/player/saves becomes ~/saves, and the home itself, whose
    // relative path is ".", becomes ~. A path outside it begins with ".." and stays whole.
    const auto home = protocol::environmentValue("HOME");
    const std::filesystem::path inHome = home ? folder.lexically_relative(*home) : std::filesystem::path();
    if (inHome.empty() || *inHome.begin() == "..") return folder.string();
    return inHome == "." ? "~" : "~/" + inHome.string();
}

}  // namespace

SavingNotices::SavingNotices(const LocalStore& store, const std::filesystem::path& folder)
    : store_(store), folder_(asThePlayerKnowsIt(folder)) {}

std::string SavingNotices::take() {
    // The exchange runs only once damage is known, so the flag is not used up before.
    if (const auto& damaged = store_.damaged(); damaged && !std::exchange(damageTold_, true)) {
        if (damaged->empty()) return "Your saved game could not be read,\nand progress cannot be saved now";
        return "Your saved game could not be read;\nit is kept as " + damaged->filename().string();
    }
    if (store_.failing() && store_.failures() > failuresTold_) {
        failuresTold_ = store_.failures();
        return "Your progress cannot be saved now\nin " + folder_;
    }
    return {};
}

}  // namespace brambleroo

/*
 * Turns game figures and owned variants into achievement flags, stores the flags and passes them
 * to the device's games service. The report methods all end in reportAchievement, which drops a
 * report unless the service is available and signed in. A report that passes sets and saves its
 * flag, then unlocks every flag earned so far.
 */
#include "shell/game_center_object.h"

#include <algorithm>

#include "platform/core/trace.h"

namespace brambleroo {
namespace {

// The enumerator's value indexes both the flags and settings_.achievementIDs, so reordering the
// enum would give stored flags another meaning.
std::size_t flagOf(Achievement achievement) {
    return static_cast<std::size_t>(achievement);
}

}  // namespace

GameCenterObject::GameCenterObject(Platform& platform, GameState& state, SavedData& savedData)
    : service_(*platform.devices.gamesService),
      settings_(platform.settings),
      state_(state),
      savedData_(savedData) {}

void GameCenterObject::init() {
    if (service_.available()) {
        authenticateUser();
    } else {
        trace("The games service is not supported on this device.");
    }
}

void GameCenterObject::reportAchievement(Achievement achievementToReport) {
    // Availability is asked first, so a device without the service does not trace "Not signed in!"
    // at each report.
    if (!service_.available() || !checkAuthentication()) return;
    if (AchievementStatusChecker(achievementToReport))
        service_.unlock(AchievementConvertor(achievementToReport));
}

void GameCenterObject::reportReached(std::span<const AchievementThreshold> thresholds, double figure) {
    // Reports each threshold reached, not just the highest: with distanceAchievements, a figure of
    // 2300 reports A001, A002 and A003.
    for (const auto& [achievement, least] : thresholds) {
        if (figure >= least) reportAchievement(achievement);
    }
}

void GameCenterObject::reportOwnership() {
    constexpr std::array wholeFamilies{Achievement::A010, Achievement::A011, Achievement::A012,
                                       Achievement::A013};
    // More owned variants than animals means that some animal has at least two.
    if (protocol::ownedVariants(state_.characterCosts).count() > animalCount)
        reportAchievement(Achievement::A009);
    for (int animal = 0; animal < animalCount; ++animal) {
        // A cost of 0 marks an owned variant, so a row of zeros is a complete family.
        // wholeFamilies must follow the order of the rows.
        if (std::ranges::count(state_.characterCosts[animal], 0) == variantCount)
            reportAchievement(wholeFamilies[animal]);
    }
}

bool GameCenterObject::earned(Achievement achievement) const {
    return state_.achievementArray[flagOf(achievement)];
}

void GameCenterObject::authenticateUser() {
    trace("Attempting to sign in...");
    // The result is not handled here; each later report asks signedIn() afresh.
    service_.signIn();
    trace("Waiting for sign in response...");
}

bool GameCenterObject::checkAuthentication() const {
    if (!service_.signedIn()) trace("Not signed in!");
    return service_.signedIn();
}

// More than a check: it also sets the flag, saves it and resends the earned unlocks. isNew has to
// be read before the flag is set, or it would always be false.
bool GameCenterObject::AchievementStatusChecker(Achievement iAchievement) {
    const bool isNew = !earned(iAchievement);
    state_.achievementArray.set(flagOf(iAchievement));
    savedData_.saveAchievementArray(state_);
    noAchievementLeftBehind();
    return isNew;
}

const std::string& GameCenterObject::AchievementConvertor(Achievement id) const {
    return settings_.achievementIDs[flagOf(id)];
}

// An unlock may have failed, or a flag may have come from another device.
void GameCenterObject::noAchievementLeftBehind() {
    for (int flag = 0; flag < protocol::achievementCount; ++flag) {
        if (const auto achievement = static_cast<Achievement>(flag); earned(achievement)) {
            service_.unlock(AchievementConvertor(achievement));
        }
    }
}

}  // namespace brambleroo

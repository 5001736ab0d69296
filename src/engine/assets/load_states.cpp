/*
 * Puts together the lists of asset handles that the load states need, by joining and subtracting
 * the groups in `handles`. `loadedState` picks a builder for the state; the menus and the
 * temporary state share `runAssets` as their base, while the options menu names its groups itself.
 * The lists are plain values: nothing is loaded here and no state is kept.
 */
#include "engine/assets/load_states.h"

#include <algorithm>

namespace brambleroo {
namespace {

using namespace handles;

// Takes its own copy of the list, so the caller's stays whole. It removes all occurrences of an
// unwanted handle and ignores unwanted handles that the list does not have.
List without(List list, const List& unwanted) {
    std::erase_if(list, [&](const std::string& handle) { return std::ranges::count(unwanted, handle) > 0; });
    return list;
}

// The index into the selection is the animal and the value there is its variant, so {1, 3, 1, 2}
// asks for variant 3 of animal 1.
List variantAssets(const Selection& selection) {
    List list;
    for (int animal = 0; animal < animalCount; ++animal) {
        const AnimalVariant equipped{animal, selection[animal]};
        list = list +
               List{equipped.runLoop(), equipped.action(), equipped.transformIn(), equipped.transformOut()} +
               voices(equipped);
    }
    return list;
}

// All of the menu and the run that does not depend on the selection.
List runAssets() {
    List runSounds = without(sounds(), shopColumnSounds());
    for (int variant = 1; variant <= variantCount; ++variant) {
        // Giving all animals the same variant makes one pass cover that variant for each of them.
        // After the loop no variant's sounds are left, and `loadedState_menus` adds back those of
        // the selection alone.
        runSounds = without(runSounds, variantAssets({variant, variant, variant, variant}));
    }
    return gameFonts() + runSounds + mainMenu() + scenery() + breakablePieces() + bursts() + boards() +
           animalButtons() + obstaclesAndGround() + runDisplay() + gameOverOverlay() + stageMessages() +
           multipliers();
}

List loadedState_menus(const Selection& selection) {
    return runAssets() + variantAssets(selection);
}

List loadedState_tempstate() {
    return without(runAssets(), {"StageSoundButton"}) + List{"omIconSmash1"};
}

List loadedState_optionsmenu() {
    return shop() + List{"MenuDummyTrack", "MenuMusic", "ButtonClick", "ButtonChange"} + shopColumnSounds() +
           gameFonts() + List{"mnSign0", "mnExit", "mnMusicOn", "mnMusicOff", "mnSoundOn", "mnSoundOff"} +
           scenery() + numbered("gpGround", 1, 3) +
           List{"gpJumpInactiveNoArrow", "gpSmashInactiveNoArrow", "gpFlyInactiveNoArrow",
                "gpDigInactiveNoArrow"};
}

}  // namespace

std::string_view nameOf(LoadState state) {
    // In the order of the enumerators, because the state's value is the index: `optionsmenu` is 2.
    // A new state needs a name at the same position, and a larger array.
    constexpr std::array<std::string_view, 4> names{"", "menus", "optionsmenu", "tempstate"};
    return names[static_cast<std::size_t>(state)];
}

List loadedState_loaderMinimum() {
    return loadingScreen() + List{"VxDebugFont", "MenuDummyTrack", "MenuMusic"};
}

List loadedState(LoadState state, const Selection& selection) {
    switch (state) {
        case LoadState::menus: return loadedState_menus(selection);
        case LoadState::optionsmenu: return loadedState_optionsmenu();
        case LoadState::tempstate: return loadedState_tempstate();
        case LoadState::none: break;
    }
    return {};
}

}  // namespace brambleroo

/*
 * Builds the lists of asset handles by joining literal names, numbered runs and the names that
 * AnimalVariant spells. The small builders, operator+, numbered and voices, feed the larger
 * groups, and each call returns a fresh list. The order inside a list matters to whoever turns it
 * into catalogue rows, and a misspelt handle is caught by nothing here.
 */
#include "engine/assets/asset_handles.h"

#include "engine/assets/music_sections.h"

namespace brambleroo::handles {
namespace {

// An animal's action sound, then the voices of all its variants.
List animalSounds(int animal) {
    List list{std::string(animalNames[animal])};
    // Variants count from 1 but takes from 0, so animal 3 gives "Dig", then "DigAction1_0" to
    // "DigAction4_2": 1 + 4 * 3 = 13 handles.
    for (int variant = 1; variant <= variantCount; ++variant) list = list + voices({animal, variant});
    return list;
}

List musicSegments() {
    List list;
    for (const auto& section : SoundArray) list.insert(list.end(), section.begin(), section.end());
    return list;
}

}  // namespace

// List is an alias of a standard vector, so the compiler does not find this operator through its
// operands: code outside this namespace needs a using directive. A bare braced list cannot be an
// operand either, hence the List{...} in the sums below.
List operator+(List list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

List numbered(const std::string& stem, int first, int last) {
    List list;
    // Both ends are included: "Land" from 0 to 2 gives Land0, Land1 and Land2. A last number below
    // the first gives an empty list.
    for (int number = first; number <= last; ++number) list.push_back(stem + std::to_string(number));
    return list;
}

List voices(AnimalVariant variant) {
    List list;
    for (int take = 0; take < voiceTakeCount; ++take) list.push_back(variant.voice(take));
    return list;
}

List sounds() {
    // These values index animalNames, so they must keep its order; the sum below names the animals
    // in another one.
    enum { jump, smash, fly, dig };
    return List{"StageSoundButton", "ButtonChange", "ButtonClick"} + numbered("CoinMarker", 0, 4) +
           numbered("CoinSound", 0, 19) + shopColumnSounds() + animalSounds(dig) + List{"DummyTimingTrack"} +
           animalSounds(fly) + List{"GameOver"} + numbered("InitialChime", 0, 3) +
           List{"InitialTimingTrack", "InitialTrack"} + animalSounds(jump) + numbered("Land", 0, 2) +
           List{"MenuDummyTrack", "MenuMusic", "MultiplierActivated"} + numbered("MultiplierHit", 1, 4) +
           animalSounds(smash) + List{"StageSignSound", "StageSignSoundInitial"} + musicSegments() +
           List{"Transform"};
}

List shopColumnSounds() {
    return {"CustomizePrice", "CustomizePriceReturn", "CustomizePopOut", "CustomizeReturn"};
}

List gameFonts() {
    return {"gpStageFont", "gpStageMessageFont"};
}

List loadingScreen() {
    return {"LoadingScreen", "LoadingBar"};
}

List mainMenu() {
    return List{"mnSpotlight", "mnTitle",    "mnPlay",    "mnAchievements",
                "mnOptions",   "mnFacebook", "mnTwitter", "mnRate"} +
           numbered("mnSign", 0, 3) + List{"mnStage", "mnCloud1", "mnCloud2"};
}

List scenery() {
    return numbered("gpBackground", 1, 3) + numbered("gpMidground", 1, 4);
}

List breakablePieces() {
    return numbered("gpObstacleSmashBig", 1, 7) + numbered("gpObstacleSmashSmall", 1, 5);
}

List bursts() {
    return {"Spirals", "PaperBurst", "Stars"};
}

List boards() {
    return {"mnGameOver", "mnGameOverBolts", "mnPlaySmall", "mnExit",     "mnMusicOn",
            "mnMusicOff", "mnPaused",        "mnPlayBig",   "mnSoundOff", "mnSoundOn"};
}

// Goes through the looks of one animal before the next: four animals by five looks make twenty
// handles, from "gpJumpActive" to "gpDigInactiveNoArrow".
List animalButtons() {
    List list;
    for (const std::string_view animal : animalNames) {
        for (const char* look :
             {"Active", "Inactive", "ActiveNoColor", "InactiveNoColor", "InactiveNoArrow"}) {
            list.push_back("gp" + std::string(animal) + look);
        }
    }
    return list;
}

List obstaclesAndGround() {
    return List{"gpObstacleJump", "gpObstacleDig1", "gpObstacleDig2"} + numbered("gpGround", 1, 4);
}

List runDisplay() {
    return {"gpPause", "gpTopBar", "gpBigCoin", "gpCoin"};
}

List gameOverOverlay() {
    return {"goScreen", "goStar"};
}

List stageMessages() {
    return numbered("gpStageMessage", 1, 7);
}

List multipliers() {
    return {"gpMultiplier", "gpMultiplierTap", "BigCoin2x", "BigCoin3x", "BigCoin4x", "BigCoin5x"};
}

List shop() {
    // The icon names must match what AnimalVariant::shopIcon() spells: animal 3, variant 2 gives
    // "omIconDig2".
    return List{"omBuyCoins", "omColumn"} + numbered("omColumnTopper", 1, 4) + List{"Dimmer", "omDone"} +
           numbered("omIconDig", 1, 4) + numbered("omIconFly", 1, 4) + numbered("omIconJump", 1, 4) +
           numbered("omIconSmash", 1, 4) +
           List{"omCostBackground", "omCostBackgroundOwned", "omCostBackgroundActive",
                "omIconActive",     "omChooseArrow",         "omPickText",
                "omCoinBundle1XPs", "omCoinBundle2XPs",      "omGetMoreText"};
}

}  // namespace brambleroo::handles

/*
 * Fills the catalogue with the game's assets. Blocks of handles, each with one asset type, are
 * walked in order, and rowFor turns each handle into a row, correcting the type or file name for
 * the few that differ from their block. Since addAsset appends, the order of the blocks is the
 * order of the rows.
 */
#include <algorithm>

#include "engine/assets/asset_handles.h"
#include "engine/assets/catalogue.h"

namespace brambleroo {
namespace {

using namespace handles;

// The sheets that stand among the pictures of their screen.
constexpr std::array<std::string_view, 4> sheetsAmongPictures{"mnGameOverBolts", "gpCoin", "gpMultiplier",
                                                              "omChooseArrow"};

using HandleOf = std::string (AnimalVariant::*)() const;

// The member pointer picks which handle is spelled. With runLoop the list starts gpJumpSheet1 to
// gpJumpSheet4, then gpSmashSheet1.
List animalByAnimal(HandleOf handleOf) {
    List list;
    for (int animal = 0; animal < animalCount; ++animal) {
        for (int variant = 1; variant <= variantCount; ++variant)
            list.push_back((AnimalVariant{animal, variant}.*handleOf)());
    }
    return list;
}

// The loops are nested the other way round from animalByAnimal: gpJumpAction1, gpSmashAction1,
// gpFlyAction1, gpDigAction1, then gpJumpAction2.
List actionsVariantByVariant() {
    List list;
    for (int variant = 1; variant <= variantCount; ++variant) {
        for (int animal = 0; animal < animalCount; ++animal)
            list.push_back(AnimalVariant{animal, variant}.action());
    }
    return list;
}

std::string folderOf(AssetType type) {
    if (type == AssetType::font) return "Font";
    return type == AssetType::sound ? "Sounds" : "Art";
}

AssetEntry rowFor(const std::string& handle, AssetType type) {
    // "gpCoin", for example, comes in a graphic block and leaves as an animSprite. Its folder
    // stays "Art", which both types share.
    if (std::ranges::count(sheetsAmongPictures, handle) > 0) type = AssetType::animSprite;
    // One recording leads from section 8 to both 1 and 2.
    return {handle, type, folderOf(type), handle == "Track8_2" ? "Track8_1" : handle};
}

}  // namespace

void declareAssets(Catalogue& catalogue) {
    const std::pair<AssetType, List> blocks[] = {
        {AssetType::font, List{"VxDebugFont"} + gameFonts()},
        {AssetType::graphic, loadingScreen()},
        {AssetType::sound, sounds()},
        {AssetType::graphic, mainMenu() + scenery() + breakablePieces()},
        {AssetType::animSprite, animalByAnimal(&AnimalVariant::runLoop)},
        {AssetType::animSprite, animalByAnimal(&AnimalVariant::transformIn)},
        {AssetType::animSprite, animalByAnimal(&AnimalVariant::transformOut)},
        {AssetType::animSprite, bursts() + actionsVariantByVariant()},
        {AssetType::graphic, boards() + animalButtons() + obstaclesAndGround() + runDisplay()},
        {AssetType::graphic, gameOverOverlay() + stageMessages() + multipliers() + shop()},
    };
    // A full catalogue makes addAsset throw, which ends the walk with the earlier rows already in
    // place.
    for (const auto& [type, block] : blocks) {
        for (const std::string& handle : block) catalogue.addAsset(rowFor(handle, type));
    }
}

}  // namespace brambleroo

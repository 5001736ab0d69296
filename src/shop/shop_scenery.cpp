/*
 * Lays out three rings of landscape pictures beneath a dimmer and scrolls each at its own speed.
 * If each row of the dimmer is one colour, it is blended into the pictures once and hidden;
 * otherwise it stays visible above them.
 */
#include "shop/shop_scenery.h"

#include <map>

#include "engine/vandrix.h"
#include "shop/folded_veil.h"

namespace brambleroo {
namespace {

// Units a second.
constexpr double backgroundspeed = 75;
constexpr double midgroundspeed = 150;
constexpr double foregroundspeed = 900;

constexpr std::array grounds{"gpGround1", "gpGround2", "gpGround3", "gpGround3", "gpGround2", "gpGround1"};

template <std::size_t count>
SceneryRing<count> ringOf(Node& parent, Vandrix& vx, const std::array<const char*, count>& pictures,
                          const std::string& name) {
    return {vx.platform.random, [&](std::size_t index) {
                return Vx_graphic(parent, vx, pictures[index], name + std::to_string(index + 1));
            }};
}

}  // namespace

ShopScenery::ShopScenery(Node& parent, Vandrix& vx)
    : omBackground_(ringOf(parent, vx, firstBackgrounds, "omBackground")),
      omMidground_(ringOf(parent, vx, midgrounds, "omMidground")),
      omForeground_(ringOf(parent, vx, grounds, "omForeground")),
      omDimmer_(parent, vx, "omDimmer") {
    omBackground_.lineUp(sceneryLeftEdge, edgeToEdge);
    omMidground_.lineUp(sceneryLeftEdge, midgroundGap);
    omForeground_.lineUp(-omForeground_.pieces.front().width(), edgeToEdge);
    // Has to come before the folding, which reads each piece's height on the stage to find the
    // dimmer rows that cover it.
    for (Vx_graphic& piece : omForeground_.pieces) piece.y = baselevel;
    foldDimmerIntoScenery();
}

// Every piece lies wholly beneath the dimmer and keeps its height, so a picture folded once for its place
// serves it wherever it drifts.
void ShopScenery::foldDimmerIntoScenery() {
    const PicturePtr& veil = omDimmer_.bitmap.picture;
    if (!veil || !variesOnlyDownwards(*veil)) return;
    const Matrix veilToStage = omDimmer_.bitmap.toStage();
    // Keyed by picture and height, so pieces that share both share one folded copy. The sideways
    // place is left out because the veil does not vary in that direction.
    std::map<std::pair<const Picture*, double>, PicturePtr> folded;
    const auto fold = [&](Vx_graphic& piece) {
        PicturePtr& picture = piece.bitmap.picture;
        if (!picture) return;
        const Matrix toStage = piece.bitmap.toStage();
        PicturePtr& done = folded[{picture.get(), toStage.ty}];
        // A new key gets an empty entry, and done refers to that entry, so filling it also keeps
        // the copy for the next piece with the same key.
        if (!done) done = std::make_shared<Picture>(beneathVeil(*picture, toStage, *veil, veilToStage));
        picture = done;
    };
    std::ranges::for_each(omBackground_.pieces, fold);
    std::ranges::for_each(omMidground_.pieces, fold);
    std::ranges::for_each(omForeground_.pieces, fold);
    // The pictures now carry the veil, and drawing it as well would apply it twice.
    omDimmer_.visible = false;
}

void ShopScenery::scroll() {
    // Each ring is given the same gap here as when it was lined up.
    omBackground_.scroll(backgroundspeed, edgeToEdge);
    omMidground_.scroll(midgroundspeed, midgroundGap);
    omForeground_.scroll(foregroundspeed, edgeToEdge);
}

}  // namespace brambleroo

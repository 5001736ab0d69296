/*
 * Keeps two rings of pictures moving behind the lane, each in a layer node of its own. Scrolling
 * gives a piece that comes round a newly drawn picture, while floating adds a step to y at each
 * call, so the steps build up over the frames. The background floats as one layer, the midground
 * piece by piece.
 */
#include "game/world/scenery.h"

#include "engine/vandrix.h"
#include "game/rules/motion.h"

namespace brambleroo {
namespace {

constexpr Sway backgroundSway{-0.25, frameRate};
// One sway for each midground piece, matched by index.
constexpr Sway midgroundSways[] = {{0.25, 20}, {0.5, 40}, {0.15, 70}, {0.4, 30}};

}  // namespace

Scenery::Scenery(Node& parent, Vandrix& vx)
    : bg(parent),
      mg(parent),
      random_(vx.platform.random),
      gameplayBackground_(random_, [&](std::size_t i) { return Vx_graphic(bg, vx, firstBackgrounds[i]); }),
      gameplayMidground_(random_, [&](std::size_t i) { return Vx_graphic(mg, vx, midgrounds[i]); }) {
    gameplayBackground_.lineUp(sceneryLeftEdge, edgeToEdge);
    gameplayMidground_.lineUp(sceneryLeftEdge, midgroundGap);
}

void Scenery::backgroundFloat(int floatCycle) {
    bg.y += backgroundSway.sine(floatCycle);
}

void Scenery::midgroundFloat(int floatCycle) {
    for (std::size_t i = 0; i < pieceCount; ++i)
        gameplayMidground_.pieces[i].y += midgroundSways[i].sine(floatCycle);
}

void Scenery::backgroundUpdate(double speed) {
    gameplayBackground_.scroll(speed, overlapping,
                               [this](Vx_graphic& piece, std::size_t) { randomizeBackground(piece); });
}

void Scenery::midgroundUpdate(double speed) {
    gameplayMidground_.scroll(speed, midgroundGap,
                              [this](Vx_graphic& piece, std::size_t) { randomizeMidground(piece); });
}

void Scenery::randomizeBackground(Vx_graphic& piece) {
    piece.relink(random_.among(backgrounds));
}

void Scenery::randomizeMidground(Vx_graphic& piece) {
    piece.relink(random_.among(midgrounds));
    // Drops the sway this piece has gathered; background pieces gather none, since only their
    // layer's y changes.
    piece.y = 0;
}

}  // namespace brambleroo

#include "playtest/bot.h"

#include <algorithm>
#include <stdexcept>

#include "game/menus_visit.h"
#include "game/rules/motion.h"

namespace brambleroo {
namespace {

constexpr double behindEveryAnimal = 60;  // an x left of the widest hit box

const Gameplay& runUnderWay(const Driver& driver) {
    const MenusVisit* visit = driver.app.menus.visit();
    if (!visit || !visit->gameplay.underWay()) throw std::runtime_error("no run is under way");
    return visit->gameplay;
}

int framesToFallOut(double y) {
    int frames = 0;
    for (int velocity = Character::stumbleVelocity; y < Character::fallOutY; ++frames) {
        y += velocity;
        velocity = accelerated(velocity, Character::gravity, frames);
    }
    return frames;
}

// The smasher goes first, because it is done soonest and no coin sets it off.
Animal animalFor(Kind kind) {
    constexpr std::array liking{Animal::smash, Animal::jump, Animal::fly, Animal::dig};
    return *std::ranges::find_if(liking, [kind](Animal animal) { return beats(animal, kind); });
}

}  // namespace

Bot::Bot(Driver& driver) : driver_(driver), gameplay_(runUnderWay(driver)) {}

bool Bot::playUntil(int stage) {
    while (gameplay_.underWay() && gameplay_.run.stageCount < stage) {
        react();
        driver_.frames(1);
    }
    return gameplay_.underWay();
}

void Bot::react() {
    // A switch on the way up would forbid any action until the landing.
    if (gameplay_.character.state == Character::State::jumping) return;
    const Animal wanted = choose();
    if (wanted != gameplay_.performer.choiceChar) driver_.tap(AnimalButtons::nameOf(wanted));
}

// A jump for coins may last until it is too late for what follows, so the bot never makes one.
Animal Bot::choose() const {
    const Animal current = gameplay_.performer.choiceChar;
    const std::optional<Hazard> hazard = nextHazard();
    const Animal wanted = hazard && !beats(current, hazard->kind) ? animalFor(hazard->kind) : current;
    return wanted == Animal::jump && triggerCoinBefore(hazard) ? Animal::smash : wanted;
}

// The nearest that would still be the death of another animal.
std::optional<Bot::Hazard> Bot::nextHazard() const {
    std::optional<Hazard> nearest;
    const auto consider = [&](Hazard hazard) {
        if (!nearest || hazard.x < nearest->x) nearest = hazard;
    };
    for (const ObstacleContainer& slot : gameplay_.world.obstacles.obstacleList) {
        const Rect box = slot.hitBox.stageBounds();
        if (onScreen(slot) && !slot.smashed() && box.right() > behindEveryAnimal)
            consider({slot.iType(), box.x});
    }
    for (const GroundPiece& piece : gameplay_.world.ground.groundList()) {
        if (piece.iType() == Kind::flyGap && onScreen(piece) && !couldDropPast(piece.stageBounds()))
            consider({Kind::flyGap, piece.x});
    }
    return nearest;
}

bool Bot::triggerCoinBefore(const std::optional<Hazard>& hazard) const {
    const double windowX = gameplay_.actionWindow.stageBounds().x;
    return std::ranges::any_of(gameplay_.world.coins.coinList, [&](const Coin& coin) {
        return coin.triggersJump() && onScreen(coin) && coin.stageBounds().right() > windowX &&
               (!hazard || coin.x < hazard->x);
    });
}

// Whether the far side would be underfoot in time, were the character to fall from where it is.
bool Bot::couldDropPast(const Rect& gap) const {
    constexpr int framesToSpare = 4;
    const Node& character = gameplay_.puppet.gameplayCharacter;
    const int frames = std::max(framesToFallOut(character.y) - framesToSpare, 0);
    return gap.right() - frames * gameplay_.run.speeds.foregroundspeed / frameRate < character.x;
}

bool Bot::onScreen(const Node& node) const {
    return node.visible && node.stageBounds().overlaps(driver_.platform.stage.shownArea());
}

}  // namespace brambleroo

/*
 * Dresses one sprite as any of the animals and moves it between its places in the menu and in the
 * run. The costumes are worked out once, from the selection given at construction, so a later
 * change of selection does not reach this puppet. `runAs` sets the animation and the height, while
 * the slides and `standInMenu` touch only x, so neither disturbs the other.
 */
#include "game/character/puppet.h"

#include "engine/vandrix.h"

namespace brambleroo {
namespace {

// One row for each animal, by its index, and one column for each variant.
constexpr double characterOffsets[animalCount][variantCount] = {
    {550, 540, 475, 590},
    {548, 520, 515, 530},
    {630, 441, 675, 455},
    {611, 676, 570, 530},
};

constexpr double menuX = 178;
constexpr double runX = 128;
constexpr Motion characterTweenIn{Property::x, menuX, runX, 1, easing::regularInOut};
constexpr Motion characterTweenOut{Property::x, runX, menuX, 1, easing::regularInOut};

constexpr double burstScale = 1.25;

}  // namespace

// Members are built in the order in which the class declares them. `costumes_` has to come before
// the sprite, whose first animation is taken from it, and the sprite before the tween that moves
// it.
Puppet::Puppet(Node& parent, Vandrix& vx, const Selection& selection)
    : costumes_(getCurrentInfo(vx, selection)),
      gameplayTransformPaperParticles_(parent, vx, "PaperBurst"),
      gameplayCharacter(parent, vx, costume(Animal::jump).runLoop),
      gameplayGameOverStarBurst_(parent, vx, "Stars"),
      gameOverStar_(parent, vx, "goStar"),
      characterTween_(vx.platform.timeline, gameplayCharacter, characterTweenIn) {
    gameOverStar_.visible = false;
    runAs(Animal::jump);
    standInMenu();
}

std::array<Puppet::Costume, animalCount> Puppet::getCurrentInfo(const Vandrix& vx,
                                                                const Selection& selection) {
    return makeArray<animalCount>([&](std::size_t animal) {
        const AnimalVariant equipped{static_cast<int>(animal), selection[animal]};
        // Variants count from 1 and columns from 0, so index 2 with variant 3 reads [2][2], which
        // is 675. A variant of 0 would fall outside the table.
        return Costume{.variant = equipped,
                       .runHeight = characterOffsets[animal][equipped.variant - 1],
                       .runLoop = vx.animSprite(equipped.runLoop()),
                       .action = vx.animSprite(equipped.action()),
                       .transformIn = vx.animSprite(equipped.transformIn()),
                       .transformOut = vx.animSprite(equipped.transformOut())};
    });
}

void Puppet::loop(const AnimSourcePtr& source) {
    gameplayCharacter.activate(source);
    gameplayCharacter.playAnim();
}

void Puppet::playOnce(const AnimSourcePtr& source) {
    gameplayCharacter.activate(source);
    gameplayCharacter.playOnceAnim();
}

void Puppet::runAs(Animal animal) {
    loop(costume(animal).runLoop);
    // The height has to change along with the animation, since costumes stand at different
    // heights: 550 for one, 441 for another.
    gameplayCharacter.y = costume(animal).runHeight;
}

void Puppet::burstPaper() {
    gameplayTransformPaperParticles_.playAt(gameplayCharacter);
}

void Puppet::burstStars() {
    gameplayGameOverStarBurst_.playAt(gameplayCharacter);
}

void Puppet::standInMenu() {
    gameplayCharacter.x = menuX;
}

void Puppet::slideToRun() {
    // Runs from 178 to 128 whatever x the sprite has, so it suits a sprite that stands at the
    // menu's place.
    characterTween_.start(characterTweenIn);
}

void Puppet::slideToMenu() {
    characterTween_.start(characterTweenOut);
}

Puppet::Burst::Burst(Node& parent, Vandrix& vx, std::string_view handle)
    : Vx_animSpriteIndi2(parent, vx, vx.animSprite(handle)) {
    center();
    setScale(burstScale);
    visible = false;
}

void Puppet::Burst::playAt(const Node& node) {
    // The place is taken once, so the burst stays where it began while the character moves on.
    // Both have the same parent, so the coordinates carry over unchanged.
    moveTo({node.x, node.y});
    visible = true;
    playOnceAnim();
}

}  // namespace brambleroo

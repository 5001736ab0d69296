/*
 * Checks the world of a run piece by piece: which hazards a stage brings, how ground, obstacles
 * and coins fit together, how a broken obstacle flies apart and what is drawn in front of what.
 * Some tests scroll the world directly without playing the game, others lay a piece of ground or
 * put an obstacle by hand and then let frames pass. Much of it is left to chance, so tests repeat
 * a step many times and compare the set of all results with the set allowed.
 */
#include <map>
#include <set>

#include "game/arena.h"

namespace brambleroo {
namespace {

using testing::UnorderedElementsAreArray;

struct WorldTest : testing::Test, Arena {
    WorldTest() { start(Animal::jump); }

    World& world() { return gameplay->world; }

    // Scrolls the world alone, fast, with nobody in it to die.
    void scrollThroughStage(int stage, int frames, const std::function<void()>& afterEach) {
        // Set by hand, because no frame of the game runs here to keep the run's state up to date.
        gameplay->run.stageCount = stage;
        gameplay->run.restZone = false;
        gameplay->run.speeds = {9000, 9000, 18000};
        while (frames-- > 0) {
            // The ground moves first, so the obstacles are updated, and afterEach looks, when the
            // pieces are in their new places.
            world().scroll();
            world().obstacles.obstacleUpdate();
            afterEach();
        }
    }

    // The coins of one placement as {steps from the middle, y, triggers a jump}, left to right.
    using Layout = std::set<std::tuple<long, double, bool>>;

    Layout placeCoins(Turf turf, std::optional<Kind> obstacle) {
        // Clears away the coins of the placement before, which would otherwise be counted in this
        // layout.
        world().coins.coinReset();
        world().coins.coinUpdate();
        GroundPiece& piece = lay(turf, 3000);
        world().coins.coinPlacer(piece, obstacle);
        Layout layout;
        for (const Coin& coin : world().coins.coinList) {
            // Neighbouring coins stand 300 apart, so a coin 295 to the right of the middle rounds
            // to step 1.
            const double fromMiddle = coin.bounds().center().x - piece.bounds().center().x;
            if (coin.x > 0) layout.emplace(std::lround(fromMiddle / 300), coin.y, coin.triggersJump());
        }
        return layout;
    }

    static Layout row(std::vector<double> heights, bool trigger = false) {
        Layout layout;
        // The minus applies before the division, which cuts towards zero: 3 heights start at -1, 5
        // at -2 and 7 at -3. Only an odd number of heights is centred on 0.
        long place = -std::ssize(heights) / 2;
        for (const double y : heights) {
            // With five heights the trigger is the second coin, the one just left of the middle.
            layout.emplace(place, y, trigger && place == -1);
            ++place;
        }
        return layout;
    }
};

TEST_F(WorldTest, EachStageBringsItsOwnHazards) {
    using enum Kind;
    const std::map<int, std::vector<Kind>> expected{
        {1, {jumpBlock, bigBreakable}},
        {2, {jumpBlock, bigBreakable, flyGap}},
        {3, {jumpBlock, bigBreakable, flyGap, digObstacle}},
        {4, {jumpBlock, bigBreakable, flyGap, digObstacle, smallBreakable}},
    };
    // The map goes through the stages in rising order, and each allows all the kinds of the one
    // before. So an obstacle left in a slot by an earlier stage cannot spoil the result.
    for (const auto& [stage, kinds] : expected) {
        std::set<Kind> seen;
        scrollThroughStage(stage, 1000, [&] {
            // A gap is a piece of ground and not an obstacle, so it is looked for apart from the
            // slots.
            if (world().ground.hasGap()) seen.insert(flyGap);
            for (const ObstacleContainer& slot : world().obstacles.obstacleList) seen.insert(slot.iType());
        });
        EXPECT_THAT(seen, UnorderedElementsAreArray(kinds)) << "stage " << stage;
    }
}

TEST_F(WorldTest, TheLaneHasNoSeamOneGapAtMostAndObstaclesOnEveryOtherDecoratedPiece) {
    scrollThroughStage(5, 2000, [&] {
        const std::span<GroundPiece> pieces = world().ground.groundList();
        ASSERT_LE(std::ranges::count(pieces, Turf::gap, &GroundPiece::turf), 1);
        // Gives the number of pieces when none lies under x, which the checks below treat as a
        // hole.
        const auto indexAt = [&](double x) {
            const auto under = [x](const GroundPiece& piece) { return piece.bounds().contains({x, 900}); };
            return std::ranges::find_if(pieces, under) - pieces.begin();
        };
        // Thirty probes, 91 apart, from -341 to 2298. A failed ASSERT leaves only this callback,
        // and the scrolling goes on.
        for (double x = -341; x < 2389; x += 91) ASSERT_LT(indexAt(x), std::ssize(pieces));

        for (const ObstacleContainer& slot : world().obstacles.obstacleList) {
            if (slot.x < 0) continue;
            const auto index = indexAt(slot.bounds().right());
            // Also keeps the next line from reading past the last piece.
            ASSERT_THAT(index, testing::AnyOf(0, 2, 4));
            ASSERT_THAT(pieces[index].turf(), testing::AnyOf(Turf::decorated, Turf::richlyDecorated));
        }
    });
}

TEST_F(WorldTest, InTheFirstStagesASlotDropsAKindThatFillsTheOthers) {
    const GroundPiece& piece = lay(Turf::decorated, 3000);
    // Chance has a part in the choice, hence the rounds. Each one fills all four slots again,
    // since the round before marked slot 1 as free.
    for (int round = 0; round < 20; ++round) {
        for (const std::size_t slot : {0, 1, 3}) put(Obstacle::jumpBlock, piece, slot);
        put(Obstacle::bigBreakable, piece, 2);
        EXPECT_EQ(world().obstacles.obstaclePlacer(piece), nullptr);
        // Once slot 1 is free, jumpBlock still stands in slots 0 and 3, so bigBreakable has to
        // come.
        world().obstacles.obstacleList[1].needNewObstacle = true;
        EXPECT_EQ(world().obstacles.obstaclePlacer(piece)->iType(), Kind::bigBreakable);
    }
}

TEST_F(WorldTest, CoinsSuitTheGroundAndItsObstacle) {
    const Layout three = row({540, 540, 540});
    const Layout five = row({540, 540, 540, 540, 540});
    const struct {
        Turf turf;
        std::optional<Kind> obstacle;
        std::set<Layout> layouts;
    } cases[] = {
        {Turf::plain, {}, {three}},
        {Turf::decorated, {}, {three}},
        {Turf::richlyDecorated, {}, {five, row({540, 250, 150, 250, 540}, true)}},
        {Turf::gap, {}, {Layout{}, row(std::vector(7, 400.0))}},
        {Turf::decorated, Kind::jumpBlock, {row({250, 150, 250})}},
        {Turf::richlyDecorated, Kind::bigBreakable, {five}},
        {Turf::richlyDecorated, Kind::digObstacle, {row({540, 950, 950, 950, 540})}},
        {Turf::decorated, Kind::smallBreakable, {three, row({250, 150, 250})}},
    };
    for (const auto& [turf, obstacle, layouts] : cases) {
        std::set<Layout> seen;
        // Where two layouts are allowed, both must turn up within 30 tosses and no third one may.
        for (int toss = 0; toss < 30; ++toss) seen.insert(placeCoins(turf, obstacle));
        EXPECT_EQ(seen, layouts);
    }
}

TEST_F(WorldTest, ABreakRunsByItselfUntilEveryPieceIsGoneOrItsSlotIsReused) {
    const std::size_t processes = game.root.vx.numProcesses();
    for (const Obstacle obstacle : {Obstacle::bigBreakable, Obstacle::smallBreakable}) {
        ObstacleContainer& slot = put(obstacle);
        const Node& firstPiece = *slot.children().back()->children().front();
        const double top = firstPiece.y;
        slot.smash();
        game.frames(6);
        EXPECT_THAT(top - firstPiece.y, testing::AllOf(testing::Ge(2), testing::Le(5)));
        EXPECT_DOUBLE_EQ(firstPiece.rotation, 6);
        // The break runs as a process of its own, so it is over when the count is back where it
        // was before.
        game.framesUntil([&] { return game.root.vx.numProcesses() == processes; });
        EXPECT_FALSE(firstPiece.visible);

        put(obstacle).smash();
        game.frames(12);
        // The slot is reused in the middle of a break. The process must end at once, with no
        // further frame played.
        EXPECT_FALSE(put(Obstacle::jumpBlock).smashed());
        EXPECT_EQ(game.root.vx.numProcesses(), processes);
    }
}

// The pull grows with the frames since the hit, and each speed loses its fraction: so a piece hovers a
// moment at its top before it falls.
TEST_F(WorldTest, APieceThrownUpAt20SlowsByWholeUnits) {
    constexpr std::size_t frames = 15;
    // The throw is left to chance, so blocks are broken until a piece leaves at 20, and the test
    // fails if 40 blocks give none.
    for (int block = 0; block < 40; ++block) {
        ObstacleContainer& slot = put(Obstacle::bigBreakable);
        const std::vector<Node*> pieces(slot.children().back()->children().begin(),
                                        slot.children().back()->children().begin() + 7);
        std::vector<std::vector<double>> rises(pieces.size());
        slot.smash();
        for (std::size_t frame = 0; frame < frames; ++frame) {
            std::vector<double> before;
            for (const Node* piece : pieces) before.push_back(piece->y);
            game.frames(1);
            // y grows downwards, so a positive number is a rise.
            for (std::size_t i = 0; i < pieces.size(); ++i) rises[i].push_back(before[i] - pieces[i]->y);
        }
        const auto thrownAt20 =
            std::ranges::find(rises, 20.0, [](const auto& moves) { return moves.front(); });
        if (thrownAt20 == rises.end()) continue;
        // The rise shrinks by 1 a frame down to 14 and by 2 after that. In all the piece climbs
        // 181.
        EXPECT_THAT(*thrownAt20, testing::ElementsAre(20, 20, 19, 18, 17, 16, 15, 14, 12, 10, 8, 6, 4, 2, 0));
        return;
    }
    FAIL() << "no piece was thrown up at 20";
}

TEST_F(WorldTest, BreakablesStandBehindTheGroundAndPicturesBeforeIt) {
    const auto& order = world().fgObjects.children();
    const Node* ground = &world().ground.groundList().back();
    for (const Obstacle obstacle : {Obstacle::bigBreakable, Obstacle::lowDig, Obstacle::smallBreakable}) {
        const Node* slot = &put(obstacle);
        // Children that come later are drawn over earlier ones, so a slot behind the ground has to
        // come before it.
        EXPECT_EQ(std::ranges::find(order, slot) > std::ranges::find(order, ground),
                  obstacle == Obstacle::lowDig);
    }
}

}  // namespace
}  // namespace brambleroo

/*
 * Draws a small scene into a PaintRecord, a list of drawing calls that can be compared, replayed
 * and shifted, and checks that two records differ when the visible result does. A record has to be
 * restarted with a resolution, a quality and a window before anything is drawn into it, and the
 * resolution counts in the comparison. The later tests cover drawings kept apart from the rest and
 * moves by whole pixels.
 */
#include "platform/display/paint_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/display/bitmap.h"
#include "platform/display/filled_rect.h"
#include "platform/display/stage.h"
#include "platform/text/text_field.h"

namespace brambleroo {
namespace {

PicturePtr opaquePixel(Picture::Pixel color) {
    auto picture = std::make_shared<Picture>(1, 1);
    // The top byte is set to full here, so callers give the colour alone.
    picture->editPixels()[0] = 0xFF000000 | color;
    return picture;
}

// A little of every kind of node, under a group that can fade and be masked.
struct Scene {
    Scene() {
        picture->editPixels()[0] = 0xFFFF0000;
        bitmap.moveTo({100, 200});
        // The picture is a single pixel, so the bitmap covers 50 x 50 from 100,200.
        bitmap.setScale(50);
    }

    PaintRecord record() const {
        PaintRecord record;
        record.restart(0.5, Quality::high, window);
        stage.draw(record, {});
        return record;
    }

    static constexpr Rect window{0, 0, 2048, 1536};
    // The order of these members is the order of the tree: a parent has to exist before its
    // children are attached, and bitmap, rect and text are drawn in that order.
    Stage stage{stageSize};
    Node group{stage};
    std::shared_ptr<Picture> picture = std::make_shared<Picture>(1, 1);
    Bitmap bitmap{group, picture};
    FilledRect rect{group, {0, 0, 300, 100}, {0x00FF00}};
    TextField text{group, {.size = 80, .color = {0xFFFFFF}}, {.width = 1000}, "PAUSED"};
    std::optional<FilledRect> late;
};

TEST(PaintRecord, AnUntouchedTreeRecordsTheSameFrameAfterFrame) {
    const Scene scene;
    // If two records of an unchanged scene differed, the tests that look for a difference would
    // pass without proving anything.
    EXPECT_EQ(scene.record(), scene.record());
}

TEST(PaintRecord, EveryChangeThatShowsRecordsOtherwise) {
    // An edited picture keeps its address, and the changed text keeps its length, so a record has
    // to notice more than those.
    const std::pair<const char*, std::function<void(Scene&)>> changes[] = {
        {"x", [](Scene& scene) { scene.group.x += 0.25; }},
        {"y", [](Scene& scene) { scene.bitmap.y -= 1; }},
        {"scale", [](Scene& scene) { scene.rect.scaleY = 2; }},
        {"rotation", [](Scene& scene) { scene.group.rotation = 1; }},
        {"alpha", [](Scene& scene) { scene.group.alpha = 0.9; }},
        {"fading as one",
         [](Scene& scene) {
             scene.group.alpha = 0.9;
             scene.group.fadesAsOne = true;
         }},
        {"visibility", [](Scene& scene) { scene.rect.visible = false; }},
        {"mask",
         [](Scene& scene) {
             scene.group.mask = RoundedRect{{0, 0, 500, 500}, 20};
         }},
        {"colour", [](Scene& scene) { scene.rect.color.alpha = 0.5; }},
        {"another picture", [](Scene& scene) { scene.bitmap.picture = opaquePixel(0xFF0000); }},
        {"an edited picture", [](Scene& scene) { scene.picture->editPixels()[0] = 0xFF0000FF; }},
        {"smoothing", [](Scene& scene) { scene.bitmap.smoothing = false; }},
        {"text", [](Scene& scene) { scene.text.setText("PAUSEB"); }},
        {"order", [](Scene& scene) { scene.group.addChildAt(scene.text, 0); }},
        {"a child leaving", [](Scene& scene) { scene.rect.removeFromParent(); }},
        {"a child joining",
         [](Scene& scene) {
             scene.late.emplace(scene.group, Rect{0, 0, 10, 10});
         }},
        {"a change above", [](Scene& scene) { scene.stage.y = 3; }},
    };
    for (const auto& [name, change] : changes) {
        // A new scene for each change keeps an earlier one from hiding that this one goes
        // unnoticed.
        Scene scene;
        const PaintRecord before = scene.record();
        change(scene);
        EXPECT_NE(scene.record(), before) << name;
    }
}

TEST(PaintRecord, WhatDoesNotShowMayChangeUnrecorded) {
    Scene scene;
    scene.rect.visible = false;
    // At 2048 the bitmap begins exactly where the window ends, so none of it shows. Moved to 2047
    // further down, its first column is inside.
    scene.bitmap.x = 2048;
    const PaintRecord before = scene.record();
    scene.rect.color = {0xFF00FF};
    scene.rect.x = 40;
    scene.bitmap.picture = opaquePixel(0x0000FF);
    scene.bitmap.y = -10;
    EXPECT_EQ(scene.record(), before);
    scene.bitmap.x = 2047;
    EXPECT_NE(scene.record(), before) << "a pixel's width shows";
}

TEST(PaintRecord, ARecordTellsTheResolutionThatItWasMadeFor) {
    const Scene scene;
    PaintRecord finer;
    finer.restart(1, Quality::high, Scene::window);
    scene.stage.draw(finer, {});
    EXPECT_NE(finer, scene.record());
}

TEST(PaintRecord, ReplayingMakesTheSameCalls) {
    Scene scene;
    // Fading as a group, masking and keeping are all switched on, so the replay has to pass on
    // more than plain drawing calls.
    scene.group.alpha = 0.5;
    scene.group.fadesAsOne = true;
    scene.group.mask = RoundedRect{{0, 0, 500, 500}, 20};
    scene.bitmap.keptWhileItMoves = true;
    const PaintRecord original = scene.record();
    PaintRecord copy;
    // The copy needs the same resolution as the original, or the two would differ whatever was
    // replayed.
    copy.restart(0.5, Quality::high, Scene::window);
    original.replay(copy);
    EXPECT_EQ(copy, original);
}

TEST(PaintRecord, AKeptDrawingIsHandedOverApartAndLeftOutOfItsReplay) {
    Scene scene;
    scene.bitmap.keptWhileItMoves = true;
    const auto recordOf = [](const Node& node) {
        PaintRecord record;
        record.restart(0.5, Quality::high, Scene::window);
        node.draw(record, {});
        return record;
    };
    scene.bitmap.alpha = 0.5;
    // The vector is the test's own, so the entry recorded at alpha 0.5 can still be compared after
    // the scene has changed.
    const std::vector<PaintRecord::KeptDrawing> kept = scene.record().keptDrawings();
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0].id, &scene.bitmap);
    EXPECT_FALSE(kept[0].laidDownWhole) << "half faded";
    scene.bitmap.alpha = 1;
    EXPECT_TRUE(scene.record().keptDrawings()[0].laidDownWhole);
    scene.group.fadesAsOne = true;
    scene.group.alpha = 0.5;
    EXPECT_FALSE(scene.record().keptDrawings()[0].laidDownWhole) << "in a group";

    scene.bitmap.keptWhileItMoves = false;
    // The entry was recorded at alpha 0.5, while the bitmap is now at 1 and drawn as an ordinary
    // node. They match because a kept drawing leaves out the node's own fading, which is applied
    // when it is laid down.
    EXPECT_EQ(kept[0].drawing, recordOf(scene.bitmap)) << "drawn at full strength";

    scene.bitmap.keptWhileItMoves = true;
    PaintRecord replayed;
    replayed.restart(0.5, Quality::high, Scene::window);
    scene.record().replay(replayed, PaintRecord::Kept::leftOut);
    // The entry itself is still passed on, so its place among the other calls is not lost, but
    // with an empty drawing.
    ASSERT_EQ(replayed.keptDrawings().size(), 1U);
    PaintRecord empty;
    empty.restart(0.5, Quality::high, Scene::window);
    EXPECT_EQ(replayed.keptDrawings()[0].drawing, empty) << "its calls are left to the painter";
}

TEST(PaintRecord, ARecordKnowsWhenItOnlyMovedByWholePixels) {
    Scene scene;
    const PaintRecord before = scene.record();
    // An answer of 0,0 means the same drawing in the same place, which is not the same as no
    // answer, given when one record is not a shifted copy of the other.
    EXPECT_EQ(before.movedFrom(before), (Point{0, 0}));
    scene.group.x = 3;
    scene.group.y = -2;
    // The distance comes back in the units of the group's x and y, though the records were made at
    // a resolution of 0.5.
    EXPECT_EQ(scene.record().movedFrom(before), (Point{3, -2}));
    EXPECT_EQ(before.moved({3, -2}).movedFrom(before), (Point{3, -2}));
    scene.group.x = 3.5;
    EXPECT_FALSE(scene.record().movedFrom(before)) << "half a pixel";
    scene.group.x = 3;
    // The move is by whole pixels again, so it is the new colour alone that rules out an answer.
    scene.rect.color = {0xFF00FF};
    EXPECT_FALSE(scene.record().movedFrom(before)) << "and drawn otherwise";
}

}  // namespace
}  // namespace brambleroo

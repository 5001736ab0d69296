#include "shop/folded_veil.h"

#include <gtest/gtest.h>

#include "platform/display/bitmap.h"
#include "platform/window/window.h"
#include "support/picture_difference.h"

namespace brambleroo {
namespace {

// Premultiplied, from straight colour and alpha.
Picture::Pixel premultiplied(std::uint32_t rgb, int alpha) {
    Picture::Pixel pixel = static_cast<Picture::Pixel>(alpha) << 24;
    for (const int shift : {0, 8, 16}) pixel |= (((rgb >> shift) & 0xFF) * alpha / 255) << shift;
    return pixel;
}

// Each pixel as `pixelAt(x, y)` gives it.
PicturePtr pictureOf(int width, int height, const std::function<Picture::Pixel(int, int)>& pixelAt) {
    auto picture = std::make_shared<Picture>(width, height);
    auto pixel = picture->editPixels().begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *pixel++ = pixelAt(x, y);
    }
    return picture;
}

// An opaque checkered ground and a partly see-through hill over it, each picture's pixel about one and a half
// of the window's, as the scenery's are, and a fraction of a pixel off, beneath a veil of a few rows
// stretched over the whole stage.
TEST(FoldedVeil, PicturesWithTheVeilFoldedInLookAsTheyDoBeneathIt) {
    Window window{"", {512, 384}, Window::Mode::offscreen};
    Stage stage{stageSize};
    const PicturePtr ground = pictureOf(
        350, 260, [](int x, int y) { return premultiplied((x + y) % 2 ? 0x40A040 : 0xC08020, 255); });
    const PicturePtr hill = pictureOf(
        200, 120, [](int x, int y) { return premultiplied(0x2040C0 + 0x010000 * x, y < 40 ? 0 : 60 + y); });
    const PicturePtr veil =
        pictureOf(3, 6, [](int, int y) { return premultiplied(0x301060 + 0x200000 * y, 100 + 25 * y); });

    Bitmap groundBitmap(stage, ground);
    groundBitmap.moveTo({-3.3, 1.7});
    groundBitmap.setScale(6);
    Bitmap hillBitmap(stage, hill);
    hillBitmap.moveTo({301.5, 705.2});
    hillBitmap.scaleX = 6.5;
    hillBitmap.scaleY = 5.5;
    Bitmap veilBitmap(stage, veil);
    veilBitmap.scaleX = 700;
    veilBitmap.scaleY = 256;
    const Picture beneath = window.capture(stage);

    ASSERT_TRUE(variesOnlyDownwards(*veil));
    for (Bitmap* bitmap : {&groundBitmap, &hillBitmap}) {
        bitmap->picture = std::make_shared<Picture>(
            beneathVeil(*bitmap->picture, bitmap->toStage(), *veil, veilBitmap.toStage()));
    }
    veilBitmap.visible = false;
    EXPECT_LE(worstDifference(beneath, window.capture(stage)), 2);
}

TEST(FoldedVeil, OnlyAVeilOfOneColourToARowCanBeFolded) {
    const PicturePtr rows = pictureOf(3, 2, [](int, int y) { return premultiplied(0x102030, 100 + y); });
    const PicturePtr columns = pictureOf(3, 2, [](int x, int) { return premultiplied(0x102030, 100 + x); });
    EXPECT_TRUE(variesOnlyDownwards(*rows));
    EXPECT_FALSE(variesOnlyDownwards(*columns));
    EXPECT_FALSE(variesOnlyDownwards(Picture(0, 0)));
}

}  // namespace
}  // namespace brambleroo

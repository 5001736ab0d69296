/*
 * Builds one animal's column and moves it with three tweens. Opening is a chain: the column grows
 * and rises together, the end of the rise unfolds the tags, and the end of that calls the caller
 * back. Folding runs the other way, tags first and then the column. What the tags and highlighters
 * show is set separately, by showPrices().
 */
#include "shop/shop_column.h"

namespace brambleroo {
namespace {

// Scale and place move together, so that a column grows out of this line and sinks back onto it.
constexpr double foldLine = 1248;
// One duration and one easing for scale and place keep the fold line still. Half grown, the column
// has scale 0.5 and y 624, so its own 1248 lands at 624 + 0.5 * 1248 = 1248.
constexpr double columnSeconds = 0.25;
constexpr Motion grow{Property::scaleY, 0, 1, columnSeconds, easing::backOut};
constexpr Motion rise{Property::y, foldLine, 0, columnSeconds, easing::backOut};
constexpr Motion shrink{Property::scaleY, 1, 0, columnSeconds, easing::backOut};
constexpr Motion sink{Property::y, 0, foldLine, columnSeconds, easing::backOut};

constexpr double tagSeconds = 0.2;
constexpr Motion unfoldTags{Property::scaleX, 0, 1, tagSeconds, easing::backOut};
constexpr Motion foldTags{Property::scaleX, 1, 0, tagSeconds, easing::regularOut};

// `make(variant)` for the variants 1 to 4.
template <class Make>
auto perVariant(Make make) {
    return makeArray<variantCount>([&](std::size_t index) { return make(static_cast<int>(index) + 1); });
}

}  // namespace

ShopColumn::ShopColumn(Node& parent, AppRoot& root, const ColumnLayout& layout,
                       const TilePressed& tilePressed)
    : sound_(root.sound),
      container_(parent, "omChoose" + layout.number() + "Container"),
      background_(container_, root.vx, "omColumn", "omChooseBackground" + layout.number()),
      tags_(perVariant([&](int variant) { return PriceTag(priceBoxContainer_, root.vx, layout, variant); })),
      highlighters_(perVariant([&](int variant) {
          return Vx_graphic(background_, root.vx, "omIconActive", layout.tileName(variant) + "Highlighter");
      })),
      tiles_(perVariant([&](int variant) {
          return Vx_graphic(background_, root.vx, AnimalVariant{layout.animal, variant}.shopIcon(),
                            layout.tileName(variant));
      })),
      topper_(container_, root.vx, "omColumnTopper" + layout.number(), "omChooseTopper" + layout.number()),
      scaleTween_(root.platform.timeline, container_, grow),
      positionTween_(root.platform.timeline, container_, rise),
      priceBoxTween_(root.platform.timeline, priceBoxContainer_, unfoldTags) {
    place(layout);
    for (int index = 0; index < variantCount; ++index) {
        const AnimalVariant choice{layout.animal, index + 1};
        // Capturing by value copies the callback as well as the choice. The constructor only has a
        // reference to the callback, which may be gone by the time a tile is pressed.
        tileListeners_.add(tiles_[index].pressed.connect([=] { tilePressed(choice); }));
    }
}

void ShopColumn::place(const ColumnLayout& layout) {
    // These are the values that the opening tweens start from, so open() begins without a jump.
    container_.scaleY = grow.from;
    container_.y = rise.from;
    background_.moveTo(layout.corner);
    topper_.moveTo(layout.topperCorner);
    background_.addChildAt(priceBoxContainer_, 0);  // the tags slide out from behind the column
    priceBoxContainer_.name = layout.nameOf("PriceBoxContainer");
    priceBoxContainer_.scaleX = unfoldTags.from;
    for (int index = 0; index < variantCount; ++index) {
        tiles_[index].y = highlighters_[index].y = tileTops[index];
        highlighters_[index].visible = false;
    }
}

void ShopColumn::open(std::function<void()> whenTagsAreOut) {
    scaleTween_.start(grow);
    // Only the rise carries the continuation. The growth lasts the same 0.25 seconds, and a second
    // continuation would unfold the tags twice.
    positionTween_.start(rise, [this, whenTagsAreOut] { costTween(whenTagsAreOut); });
}

void ShopColumn::costTween(std::function<void()> whenTagsAreOut) {
    sound_.playEffect("CustomizePrice");
    priceBoxTween_.start(unfoldTags, std::move(whenTagsAreOut));
}

void ShopColumn::fold() {
    sound_.playEffect("CustomizePriceReturn");
    // The column waits for the tags to fold, so the whole takes 0.2 + 0.25 = 0.45 seconds.
    priceBoxTween_.start(foldTags, [this] { columnReverse(); });
}

void ShopColumn::columnReverse() {
    sound_.playEffect("CustomizeReturn");
    scaleTween_.start(shrink);
    positionTween_.start(sink);
}

void ShopColumn::showPrices(const std::array<int, variantCount>& prices, int equippedVariant) {
    for (int index = 0; index < variantCount; ++index) {
        tags_[index].show(prices[index], index + 1 == equippedVariant);
        // Price 0 means owned, so every owned tile is highlighted, while the equipped one is told
        // apart by its tag.
        highlighters_[index].visible = prices[index] == 0;
    }
}

}  // namespace brambleroo

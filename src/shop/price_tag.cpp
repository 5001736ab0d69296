/*
 * Builds a box whose three looks, a price text and two pictures, lie on one another, and show()
 * leaves exactly one of them visible. In a mirrored column the box is flipped, and each look is
 * then flipped back.
 */
#include "shop/price_tag.h"

#include "engine/vandrix.h"

namespace brambleroo {
namespace {

constexpr Point textTopCenter{198, 20};
constexpr int textMaxWidth = 1200;
constexpr double textScale = 0.33;

}  // namespace

PriceTag::PriceTag(Node& parent, Vandrix& vx, const ColumnLayout& column, int variant)
    : Vx_graphic(parent, vx, "omCostBackground", column.nameOf(std::to_string(variant) + "PriceBox")),
      owned_(*this, vx, "omCostBackgroundOwned", column.tileName(variant) + "Owned"),
      active_(*this, vx, "omCostBackgroundActive", column.tileName(variant) + "Active"),
      text_(*this, vx.font("gpStageFont"), textMaxWidth, Vx_textBox::Justification::center) {
    // Variants count from 1 but tagTops from 0, so variant 3 takes tagTops[2].
    moveTo({column.tagX, tagTops[variant - 1]});
    owned_.visible = active_.visible = false;
    text_.name = name + "Text";
    text_.moveTo(textTopCenter);
    text_.setScale(textScale);
    if (column.mirrored) mirror();
}

void PriceTag::show(int price, bool equipped) {
    const bool owned = price == 0;
    text_.setText("$" + std::to_string(price));
    text_.visible = !owned;
    owned_.visible = owned && !equipped;
    active_.visible = owned && equipped;
}

// All that is read on the tag is mirrored once more, which puts it right again.
void PriceTag::mirror() {
    scaleX = -1;
    for (Node* look : {&owned_, &active_}) {
        look->scaleX = -1;
        // Flipped about its left edge, a picture 300 wide would cover -300 to 0; moving it by its
        // width brings it back to 0 to 300.
        look->x = look->width();
    }
    text_.scaleX = -textScale;
}

}  // namespace brambleroo

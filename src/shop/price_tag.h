#pragma once

#include "engine/display/graphic.h"
#include "engine/display/text_box.h"
#include "shop/column_layout.h"

namespace brambleroo {

// The tag beside one variant's tile. It is blank until it is first told what to show.
class PriceTag : public Vx_graphic {
public:
    PriceTag(Node& parent, Vandrix& vx, const ColumnLayout& column, int variant);

    // The price or, when that is 0, the look of an owned or an equipped variant.
    void show(int price, bool equipped);

private:
    void mirror();

    Vx_graphic owned_;
    Vx_graphic active_;
    Vx_textBox text_;
};

}  // namespace brambleroo

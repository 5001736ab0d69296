#pragma once

#include <string_view>

#include "network/look/shapes.h"
#include "platform/display/bitmap.h"

namespace brambleroo::look {

struct CoinLabelLook {
    Rect room;  // of the text alone, which is set smaller where it would not fit
    TextStyle style;
    double coinScale = 1;
    double gap = 10;  // between the text and the coin
    std::string_view suffix;
};

// A line that reads "text, coin, suffix". The coin and the suffix follow the end of the text.
class CoinLabel : public Node {
public:
    CoinLabel(Node& parent, const CoinLabelLook& look, std::string_view text = {});

    void setText(std::string_view text);

    // The suffix shows from here on, even when `picture` is none.
    void setCoin(PicturePtr picture);
    void fadeCoin(double strength) { coin_.alpha = strength; }

private:
    void lineUp();

    double gap_;
    TextField text_;
    Bitmap coin_{*this};
    TextField suffix_;
};

}  // namespace brambleroo::look

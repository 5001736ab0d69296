#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_sources.h"
#include "engine/display/art_bitmap.h"

namespace brambleroo {

// One line of a bitmap font, drawn into a picture of its own whenever the text is set. What does not fit
// `maxWidth` is cut off. The top of the line is at the node's y.
class Vx_textBox : public Node {
public:
    // Which point of the line lies at the node's x.
    enum class Justification { left, center, right };

    // The font must be loaded. `maxWidth` is in stage units, before the node's own scale.
    Vx_textBox(Node& parent, FontPtr font, int maxWidth, Justification justification = Justification::left);

    // A character with no glyph, such as the space, leaves a gap as wide as "_".
    void setText(std::string_view text);
    void clearText() { setText(""); }
    void centerVertically();

    // Of the last text, in pixels of the font.
    double totalWidth() const { return currentWidth_; }
    std::string shownText() const override { return text_; }

    Justification justification;  // takes effect with the next text

private:
    void drawCharacter(char32_t character);

    FontPtr quillomarTextFont_;
    std::shared_ptr<Picture> TA_BitmapData_;
    ArtBitmap TA_Bitmap_;
    double currentWidth_ = 0;
    std::string text_;
};

}  // namespace brambleroo

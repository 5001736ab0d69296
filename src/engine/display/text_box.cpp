#include "engine/display/text_box.h"

#include "protocol/text.h"

namespace brambleroo {
namespace {

std::shared_ptr<Picture> blankLine(const Vx_assetSource_font& font, int maxWidth) {
    constexpr double roundingSlack = 1e-9;  // so that 1000 units are 300 pixels, never 299
    return std::make_shared<Picture>(static_cast<int>(maxWidth / containerScaler + roundingSlack),
                                     font.fontHeight());
}

bool continuesCharacter(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

Vx_textBox::Vx_textBox(Node& parent, FontPtr font, int maxWidth, Justification justification)
    : Node(parent),
      justification(justification),
      quillomarTextFont_(std::move(font)),
      TA_BitmapData_(blankLine(*quillomarTextFont_, maxWidth)),
      TA_Bitmap_(*this, TA_BitmapData_) {}

void Vx_textBox::setText(std::string_view text) {
    text_ = text;
    currentWidth_ = 0;
    TA_BitmapData_->clear();
    for (const unsigned char byte : text) {
        if (!continuesCharacter(byte)) drawCharacter(byte);
    }
    if (justification == Justification::center) TA_Bitmap_.x = -currentWidth_ / 2 * containerScaler;
    if (justification == Justification::right) TA_Bitmap_.x = -currentWidth_ * containerScaler;
}

void Vx_textBox::centerVertically() {
    TA_Bitmap_.y = -TA_Bitmap_.height() / 2;
}

void Vx_textBox::drawCharacter(char32_t character) {
    const Vx_assetSource_font& font = *quillomarTextFont_;
    const bool drawn = Vx_assetSource_font::hasGlyph(character);
    const SheetFrame& glyph = font.glyph(drawn ? character : U'_');
    if (drawn) {
        TA_BitmapData_->blend(*font.sourceBitmapData, glyph.area,
                              protocol::toInteger(currentWidth_ + glyph.offsetX), glyph.offsetY);
    }
    currentWidth_ += glyph.untrimmedWidth;
}

}  // namespace brambleroo

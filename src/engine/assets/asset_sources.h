#pragma once

#include <memory>
#include <vector>

#include "engine/assets/sprite_sheet.h"

namespace brambleroo {

// An animation, cut once into a picture for each frame so that playing it copies nothing.
struct Vx_assetSource_animSprite {
    // Throws std::invalid_argument when there is no frame, or one of absurd size.
    Vx_assetSource_animSprite(const Picture& sheet, SheetData frames);

    int numberFrames() const { return static_cast<int>(sheetData.size()); }

    SheetData sheetData;
    std::vector<PicturePtr> frameArray;  // the trimmed rectangles only
};

// A bitmap font: the glyphs of "!" to "~" on one sheet. In the game's fonts "$" is the coin.
struct Vx_assetSource_font {
    static constexpr char firstCharacter = '!';
    static constexpr char lastCharacter = '~';

    // Throws std::invalid_argument when a glyph is missing, or the line has an absurd height.
    Vx_assetSource_font(PicturePtr sheet, SheetData glyphs);

    static bool hasGlyph(char32_t character) {
        return character >= firstCharacter && character <= lastCharacter;
    }
    const SheetFrame& glyph(char32_t character) const { return sheetData[character - firstCharacter]; }
    int fontHeight() const { return sheetData.front().untrimmedHeight; }

    SheetData sheetData;
    PicturePtr sourceBitmapData;
};

using AnimSourcePtr = std::shared_ptr<const Vx_assetSource_animSprite>;
using FontPtr = std::shared_ptr<const Vx_assetSource_font>;

}  // namespace brambleroo

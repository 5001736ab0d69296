/*
 * Checks a sheet's frame data and turns it into a playable animation or a font. An animation gets
 * a picture of its own for each frame, while a font keeps the whole sheet and its glyph
 * rectangles.
 */
#include "engine/assets/asset_sources.h"

#include <stdexcept>
#include <utility>

namespace brambleroo {
namespace {

constexpr std::int64_t mostPixels = 64'000'000;  // of all frames together: 256 MB

void checkSizes(const SheetData& frames) {
    if (frames.empty()) throw std::invalid_argument("it describes no frame");
    std::int64_t pixels = 0;
    for (const SheetFrame& frame : frames) {
        if (!Picture::isSaneSize(frame.area.width, frame.area.height))
            throw std::invalid_argument("a frame has an impossible size");
        pixels += frame.area.width * frame.area.height;
    }
    // Frames that pass one by one can still be too much together: a hundred of 1000 by 1000 make
    // 100 million pixels.
    if (pixels > mostPixels) throw std::invalid_argument("its frames would not fit in memory");
}

}  // namespace

Vx_assetSource_animSprite::Vx_assetSource_animSprite(const Picture& sheet, SheetData frames)
    : sheetData(std::move(frames)) {
    // Must precede the loop, which allocates a picture for each frame.
    checkSizes(sheetData);
    for (const SheetFrame& frame : sheetData) {
        const auto picture = std::make_shared<Picture>(frame.area.width, frame.area.height);
        picture->copy(sheet, frame.area, 0, 0);
        frameArray.push_back(picture);
    }
}

Vx_assetSource_font::Vx_assetSource_font(PicturePtr sheet, SheetData glyphs)
    : sheetData(std::move(glyphs)), sourceBitmapData(std::move(sheet)) {
    // '~' - '!' is 93, so 94 glyphs are the least that passes. glyph() indexes without a check,
    // and fontHeight() below needs a first glyph.
    if (sheetData.size() <= lastCharacter - firstCharacter)
        throw std::invalid_argument("it is short of glyphs");
    if (!Picture::isSaneSize(1, fontHeight()))
        throw std::invalid_argument("its lines have an impossible height");
}

}  // namespace brambleroo

#include "engine/assets/asset_sources.h"

#include <stdexcept>
#include <utility>

namespace brambleroo {

Vx_assetSource_animSprite::Vx_assetSource_animSprite(const Picture& sheet, SheetData frames)
    : sheetData(std::move(frames)) {
    if (sheetData.empty()) throw std::invalid_argument("it describes no frame");
    for (const SheetFrame& frame : sheetData) {
        if (!Picture::isSaneSize(frame.area.width, frame.area.height)) {
            throw std::invalid_argument("a frame has an impossible size");
        }
        const auto picture = std::make_shared<Picture>(frame.area.width, frame.area.height);
        picture->copy(sheet, frame.area, 0, 0);
        frameArray.push_back(picture);
    }
}

Vx_assetSource_font::Vx_assetSource_font(PicturePtr sheet, SheetData glyphs)
    : sheetData(std::move(glyphs)), sourceBitmapData(std::move(sheet)) {
    if (sheetData.size() <= lastCharacter - firstCharacter)
        throw std::invalid_argument("it is short of glyphs");
    if (!Picture::isSaneSize(1, fontHeight()))
        throw std::invalid_argument("its lines have an impossible height");
}

}  // namespace brambleroo

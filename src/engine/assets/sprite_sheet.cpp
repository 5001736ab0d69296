/*
 * Turns the XML description of a sheet into a list of frames, without looking at the picture. A
 * root that has no sprites gives an empty list, which is not the same as none.
 */
#include "engine/assets/sprite_sheet.h"

#include <pugixml.hpp>

#include <iterator>

#include "protocol/text.h"

namespace brambleroo {
namespace {

SheetFrame readFrame(const pugi::xml_node& sprite) {
    const auto number = [&](const char* name) {
        return protocol::wholeNumber(sprite.attribute(name).value());
    };
    const PixelRect area{number("x"), number("y"), number("w"), number("h")};
    // An `oH` of 0 marks an untrimmed frame: a 40 by 30 area then gets offset 0, 0 and a full size
    // of 40 by 30.
    if (number("oH") == 0) return {area, 0, 0, area.width, area.height};
    return {area, number("oX"), number("oY"), number("oW"), number("oH")};
}

}  // namespace

std::optional<SheetData> readSpriteSheetXml(std::string_view text, std::size_t mostFrames) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_wnorm_attribute)) {
        return std::nullopt;
    }
    const auto sprites = document.document_element().children("sprite");
    // Counted before any frame is read, so too long a list is turned down without being stored.
    if (static_cast<std::size_t>(std::ranges::distance(sprites)) > mostFrames) return std::nullopt;
    SheetData frames;
    for (const pugi::xml_node& sprite : sprites) frames.push_back(readFrame(sprite));
    return frames;
}

}  // namespace brambleroo

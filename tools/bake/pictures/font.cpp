/*
 * Bakes a font by rendering one drawing once per character. For each character the file is loaded
 * afresh, one design is chosen, empty text elements get the character, and the trimmed result is
 * centred in its cell.
 */
#include "pictures/font.h"

#include <algorithm>

#include "pictures/fault.h"

namespace bake {
namespace {

constexpr char firstCharacter = '!';
constexpr char lastCharacter = '~';

// Hides every design but the character's: the first whose data-glyphs has it, or else lists nothing.
pugi::xml_node chooseDesign(const Drawing& drawing, char character) {
    const std::vector<pugi::xml_node> designs = drawing.having("data-glyphs");
    // Document order decides. A design that lists nothing takes any character, so it must come
    // after those that list theirs.
    const auto chosen = std::ranges::find_if(designs, [&](pugi::xml_node design) {
        const std::string characters = design.attribute("data-glyphs").value();
        return characters.empty() || characters.find(character) != std::string::npos;
    });
    if (chosen == designs.end()) throw Fault(drawing.file(), "has no design for " + inQuotes({character}));
    for (const pugi::xml_node design : designs) {
        if (design != *chosen) setAttribute(design, "display", "none");
    }
    return *chosen;
}

void letter(const Drawing& drawing, char character) {
    // Text elements that already have content keep it.
    for (const auto& found : drawing.root().select_nodes(".//text[not(node())]")) {
        found.node().text() = std::string{character}.c_str();
    }
}

Sprite glyph(Drawing drawing, char character, const Renderer& renderer) {
    // The attributes are read here because the drawing is later moved into the renderer.
    const int advance =
        renderer.pixels(chooseDesign(drawing, character).attribute("data-advance").as_double());
    const int spacing = renderer.pixels(drawing.root().attribute("data-spacing").as_double());
    letter(drawing, character);
    Sprite sprite = trimmed(renderer.render(std::move(drawing)));
    // An advance of 0 or less means that the picture's own width sets the cell. A picture 7 wide
    // in a cell of 10 gets the offset 1; one 13 wide gets -1 and sticks out.
    sprite.cellWidth = advance > 0 ? advance : sprite.image.width() + spacing;
    sprite.offsetX = (sprite.cellWidth - sprite.image.width()) / 2;
    return sprite;
}

}  // namespace

std::vector<Sprite> glyphs(const std::filesystem::path& file, const Renderer& renderer) {
    std::vector<Sprite> sprites;
    // Index 0 is "!" and index 93 is "~".
    for (char character = firstCharacter; character <= lastCharacter; ++character) {
        sprites.push_back(glyph(Drawing(file), character, renderer));
    }
    return sprites;
}

}  // namespace bake

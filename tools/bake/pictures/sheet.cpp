/*
 * Packs sprites into rows on one image and writes it with an XML list of where each one lies. The
 * steps are tied together by index: place i belongs to sprite i, from arranging through pasting to
 * the list. Offsets and cell sizes go into the list too, so that a trimmed sprite can be put back
 * where it was in its cell.
 */
#include "pictures/sheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include "pictures/fault.h"

namespace bake {
namespace {

constexpr int gutter = 2;  // keeps smoothing from picking up a neighbour

// The side of a square with the sprites' total area, gutters included. Four sprites of 30 by 30
// give the root of 4 * 32 * 32, which is 64, and so two rows of two.
int squarishWidth(const std::vector<Sprite>& sprites) {
    double area = 0;
    for (const Sprite& sprite : sprites)
        area += (sprite.image.width() + gutter) * (sprite.image.height() + gutter);
    return static_cast<int>(std::sqrt(area));
}

// Rows from left to right. Sprites with the same pixels share one place.
std::vector<Rect> arrange(const std::vector<Sprite>& sprites) {
    const int rowWidth = squarishWidth(sprites);
    std::vector<Rect> places;
    int x = 0, y = 0, rowHeight = 0;
    for (const Sprite& sprite : sprites) {
        // Finds the first sprite with these pixels, at worst the sprite itself, so the search
        // cannot come back empty. An earlier twin already has its place in `places`.
        const auto twin = std::ranges::find(sprites, sprite.image, &Sprite::image);
        if (&*twin != &sprite) {
            places.push_back(places[twin - sprites.begin()]);
            continue;
        }
        // Tests where the sprite would start, not where it would end. A row may thus run past
        // `rowWidth` by part of a sprite, and a sprite wider than the row still finds a place.
        if (x >= rowWidth) {
            x = 0;
            y += std::exchange(rowHeight, 0) + gutter;
        }
        places.push_back({x, y, sprite.image.width(), sprite.image.height()});
        x += sprite.image.width() + gutter;
        rowHeight = std::max(rowHeight, sprite.image.height());
    }
    return places;
}

// Measures the sheet by the furthest edges of the places, so no gutter is left at the right or
// bottom.
Image compose(const std::vector<Sprite>& sprites, const std::vector<Rect>& places) {
    int width = 0, height = 0;
    for (const Rect& place : places) {
        width = std::max(width, place.x + place.width);
        height = std::max(height, place.y + place.height);
    }
    Image sheet(width, height);
    for (std::size_t i = 0; i < sprites.size(); ++i) sheet.paste(sprites[i].image, places[i].x, places[i].y);
    return sheet;
}

void writeList(const std::vector<Sprite>& sprites, const std::vector<Rect>& places,
               const std::filesystem::path& file) {
    std::ofstream xml(file);
    xml << "<sheet>\n";
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        const auto& [x, y, width, height] = places[i];
        xml << "  <sprite x=\"" << x << "\" y=\"" << y << "\" w=\"" << width << "\" h=\"" << height
            << "\" oX=\"" << sprite.offsetX << "\" oY=\"" << sprite.offsetY << "\" oW=\"" << sprite.cellWidth
            << "\" oH=\"" << sprite.cellHeight << "\"/>\n";
    }
    // Flushes before testing, so that an error that shows only when the buffer is written out
    // counts too, as does a file that never opened.
    if (!(xml << "</sheet>\n" << std::flush)) throw Fault(file, "cannot be written");
}

}  // namespace

Sprite wholeCell(const Rendering& rendering) {
    const auto& [image, cell] = rendering;
    return {image.cropped(cell), 0, 0, cell.width, cell.height};
}

// The ink is measured in the image, so the cell's corner is subtracted: ink at x 15 with the cell
// at 20 gives an offset of -5.
Sprite trimmed(const Rendering& rendering) {
    const auto& [image, cell] = rendering;
    const Rect ink = image.ink();
    // The clear pixel keeps an empty sprite, such as a space, in the list with its cell size.
    if (ink.width == 0) return {Image(1, 1), 0, 0, cell.width, cell.height};
    return {image.cropped(ink), ink.x - cell.x, ink.y - cell.y, cell.width, cell.height};
}

void writeSheet(const std::vector<Sprite>& sprites, Colours colours, const std::filesystem::path& png) {
    const std::vector<Rect> places = arrange(sprites);
    // Comes before the list because writePng makes the folder that both files go into.
    writePng(compose(sprites, places), colours, png);
    writeList(sprites, places, std::filesystem::path(png).replace_extension(".xml"));
}

}  // namespace bake

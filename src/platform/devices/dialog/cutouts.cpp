/*
 * Builds the paper shapes of a dialog from polygons and pastes them into a Collage, where later
 * pieces cover earlier ones, so the order of the calls is the order of the layers. Matrices do the
 * placing, and in a product the right-hand one acts first. A shift to the left of `place`
 * therefore goes down the page however the piece is turned, which keeps the shadows falling one
 * way; a shift to the right moves within the piece's own space.
 */
#include "platform/devices/dialog/cutouts.h"

#include <cmath>
#include <numbers>

namespace brambleroo::paper {
namespace {

using Polygon = Collage::Polygon;

constexpr double fullTurn = 2 * std::numbers::pi;

constexpr Matrix moved(double x, double y) {
    return {.tx = x, .ty = y};
}

// The y axis points down, so positive degrees turn clockwise.
Matrix turned(double degrees, double scale = 1) {
    const double cos = std::cos(degrees / 360 * fullTurn) * scale;
    const double sin = std::sin(degrees / 360 * fullTurn) * scale;
    return {cos, sin, -sin, cos};
}

// Corners evenly around the origin from straight up, alternately at the two distances.
Polygon radial(int corners, double outer, double inner) {
    Polygon polygon;
    for (int corner = 0; corner < corners; ++corner) {
        // A star of 10 corners has one every 36 degrees: corner 3 stands at 108 and, being odd, at
        // the inner distance. An even count keeps the points alternating all the way round.
        polygon.push_back(turned(360.0 * corner / corners).map(Point{0, corner % 2 ? -inner : -outer}));
    }
    return polygon;
}

Polygon disc(double radius) {
    return radial(20, radius, radius);
}

// The shade shows as the paper's thickness.
void pasteThick(Collage& collage, const Polygon& polygon, Tones tones, double thickness,
                const Matrix& place) {
    // Laid from the bottom up. With a thickness of 12 the shadow falls 4 to the right and 21.6
    // down, the shade 12 down, and the face stays in place.
    collage.paste(polygon, shadow, moved(thickness / 3, thickness * 1.8) * place);
    collage.paste(polygon, tones.shade, moved(0, thickness) * place);
    collage.paste(polygon, tones.face, place);
}

// Points along the x axis, folded down its middle.
void pasteLeaf(Collage& collage, Tones tones, const Matrix& place) {
    const Polygon half{{0, 0}, {12, -19}, {32, -30}, {58, -30}, {84, -19}, {112, 0}};
    // Mirrored across the x axis before it is placed, so the corner at (58, -30) goes to (58, 30).
    const Matrix otherHalf = place * Matrix{.d = -1};
    // Both shadows come first, or the second would darken the half already pasted. The mirrored
    // half then ends in the shade and the other in the face, which makes the fold visible.
    for (const Matrix& side : {place, otherHalf}) collage.paste(half, shadow, moved(2, 7) * side);
    collage.paste(half, tones.shade, otherHalf);
    collage.paste(half, tones.shade, place);
    collage.paste(half, tones.face, place);
}

void pasteBerry(Collage& collage, const Matrix& place) {
    // Listed from the bottom row to the top, so that each row overlaps the one below it.
    constexpr Point drupes[] = {{0, 44}, {-13, 24}, {13, 24}, {-23, 2}, {23, 2}, {0, 2}};
    for (const auto [x, y] : drupes) pasteThick(collage, disc(15), berry, 4, place * moved(x, y));
}

void pasteBlossom(Collage& collage, const Matrix& place) {
    constexpr int petals = 5;
    // The shadows of all five petals go down before the first white one; petal by petal, a shadow
    // would fall on its neighbour.
    for (const auto& [color, drop] : {std::pair{shadow, 7.0}, {white.face, 0.0}}) {
        for (int petal = 0; petal < petals; ++petal) {
            collage.paste(disc(17), color,
                          moved(0, drop) * place * turned(360.0 * petal / petals) * moved(0, -23));
        }
    }
    collage.paste(disc(14), amber.face, place);
}

}  // namespace

void pasteBoard(Collage& collage, const Rect& rect, Tones tones) {
    constexpr double thickness = 12;
    constexpr double corner = 18;
    const double right = rect.width;
    // Leaves room for the thickness inside the rectangle: at a height of 190 the face ends at 178
    // and the shade at 190. Only the shadow reaches further.
    const double bottom = rect.height - thickness;
    const double nick = bottom * 0.42;
    const Polygon board{{corner, 3},
                        {right * 0.45, 0},
                        {right - corner, 4},
                        {right - 2, corner + 2},
                        {right, nick - 10},
                        {right - 20, nick},
                        {right, nick + 10},
                        {right - 3, bottom - corner},
                        {right - corner, bottom - 2},
                        {right * 0.6, bottom},
                        {corner + 2, bottom - 3},
                        {2, bottom - corner},
                        {0, bottom * 0.5},
                        {3, corner}};
    pasteThick(collage, board, tones, thickness, moved(rect.x, rect.y));
}

void pasteRope(Collage& collage, Point end) {
    constexpr double length = 900;
    constexpr int twist = 34;
    const Matrix place = moved(end.x, end.y);
    collage.paste(disc(17), plum, place);
    collage.paste({{-10, 0}, {10, 0}, {10, -length}, {-10, -length}}, hemp.face, place);
    // Stops one twist short of the top: the last band is at 850 and reaches 876, within the 900 of
    // the rope.
    for (int up = twist; up < length - twist; up += twist) {
        collage.paste({{-10, 0}, {10, -14}, {10, -26}, {-10, -12}}, hemp.shade, place * moved(0, -up));
    }
    pasteThick(collage, radial(10, 21, 18), hemp, 5, place * moved(0, -26));
}

void pasteStars(Collage& collage, Point center) {
    constexpr double spacing = 196;
    for (int step = -2; step <= 2; ++step) {
        // The steps give drops of 36, 9, 0, 9 and 36, tilts from -14 to 14 degrees, and scales of
        // 0.82, 0.91 and 1 towards the middle.
        const Matrix place = moved(center.x + step * spacing, center.y + step * step * 9);
        pasteThick(collage, radial(10, 100, 52), amber, 9,
                   place * turned(step * 7, 1 - std::abs(step) * 0.09));
    }
}

void pasteSprig(Collage& collage, Point root, double side) {
    // The mirroring acts before the move, so `side` flips the sprig about its root and leaves the
    // root where it is.
    const Matrix place = moved(root.x, root.y) * Matrix{.a = side};
    pasteLeaf(collage, darkLeaf, place * turned(-168, 1.05));
    pasteLeaf(collage, darkLeaf, place * turned(-48, 0.95));
    pasteLeaf(collage, leaf, place * turned(-112, 0.85));
    pasteLeaf(collage, leaf, place * turned(22, 1));
    pasteBerry(collage, place * moved(6, 58) * turned(-10));
    // Last, because the leaves all start at the root and the blossom covers their ends.
    pasteBlossom(collage, place);
}

}  // namespace brambleroo::paper

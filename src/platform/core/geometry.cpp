/*
 * Works out how rectangles, rounded rectangles and affine maps relate and combine. The rectangle
 * operations build on right(), bottom() and empty(), and intersected() relies on overlaps() to
 * rule out negative sides. RoundedRect normalizes its rectangle before testing a point, so it also
 * accepts negative sides.
 */
#include "platform/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace brambleroo {

Rect Rect::normalized() const {
    // With x 10 and width -4, right() is 6, so the result starts at 6 and is 4 wide.
    return {std::min(x, right()), std::min(y, bottom()), std::abs(width), std::abs(height)};
}

bool Rect::contains(Point point) const {
    // The right and bottom edges are left out, so a point on the border between two adjacent
    // rectangles belongs to just one.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::encloses(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

bool Rect::overlaps(const Rect& other) const {
    // An empty rectangle strictly inside another would pass the comparisons below. empty() needs
    // both sides to be 0, so a line with length but no thickness can still overlap.
    if (empty() || other.empty()) return false;
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    if (!overlaps(other)) return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

double RoundedRect::cornerRadius() const {
    // A 100 by 20 rectangle with a diameter of 30 gets a radius of 10, as its height allows no
    // more.
    return std::min({cornerDiameter, std::abs(rect.width), std::abs(rect.height)}) / 2;
}

bool RoundedRect::contains(Point point) const {
    const Rect area = rect.normalized();
    const double radius = cornerRadius();
    // How far the point lies beyond the centre of the nearest corner's circle, on each axis. In a
    // 100 by 60 area at the origin with radius 10, the point (98, 58) gives 8 and 8; their
    // hypotenuse, 11.3, exceeds 10, so it is outside.
    const double intoCornerX = std::abs(point.x - area.center().x) - (area.width / 2 - radius);
    const double intoCornerY = std::abs(point.y - area.center().y) - (area.height / 2 - radius);
    const bool inCorner = intoCornerX > 0 && intoCornerY > 0;
    return area.contains(point) && (!inCorner || std::hypot(intoCornerX, intoCornerY) <= radius);
}

Rect Matrix::map(const Rect& rect) const {
    const Point origin = map(Point{rect.x, rect.y});
    // The mapped sides as vectors: their negative parts move the box's origin, and their absolute
    // values add up to its size. A quarter turn (a 0, b 1, c -1, d 0) takes a 4 by 2 rectangle at
    // the origin to x -2, y 0, width 2, height 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) return std::nullopt;
    // The last two terms undo the translation after the inverse scale: for a scale of 2 and tx 10,
    // tx becomes -5.
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner map's translation happens first, so this map scales and turns it too, then adds
    // its own.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace brambleroo

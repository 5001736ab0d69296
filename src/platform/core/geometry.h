#pragma once

#include <optional>

namespace brambleroo {

// Lengths are in stage units unless a caller says pixels; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width == 0 && height == 0; }

    // The same area with no negative side: a negative width or height extends the other way.
    Rect normalized() const;

    // With every side moved outwards by `margin`.
    Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    // These expect normalized rectangles. Touching edges do not overlap; an empty one adds nothing.
    bool contains(Point point) const;
    bool encloses(const Rect& other) const;
    bool overlaps(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;  // empty where they do not overlap

    bool operator==(const Rect&) const = default;
};

struct RoundedRect {
    Rect rect;
    double cornerDiameter = 0;

    // Half the diameter, or less where the rectangle has no room for it.
    double cornerRadius() const;
    bool contains(Point point) const;

    bool operator==(const RoundedRect&) const = default;
};

constexpr RoundedRect circle(Point center, double radius) {
    return {{center.x - radius, center.y - radius, 2 * radius, 2 * radius}, 2 * radius};
}

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    // The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;

    // None when the map flattens everything, as a scale of 0 does.
    std::optional<Matrix> inverted() const;

    // `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace brambleroo

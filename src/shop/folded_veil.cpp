#include "shop/folded_veil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace brambleroo {
namespace {

using Pixel = Picture::Pixel;

int channel(Pixel pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

// The veil's colour at a fractional row, between the centres of the two rows around it.
std::array<double, 4> veilAt(const Picture& veil, double row) {
    const double place = std::clamp(row - 0.5, 0.0, veil.height() - 1.0);
    const int above = static_cast<int>(place);
    const int below = std::min(above + 1, veil.height() - 1);
    const double share = place - above;
    std::array<double, 4> color{};
    for (int index = 0; index < 4; ++index) {
        const int shift = 8 * index;
        color[index] = (channel(veil.pixel(0, above), shift) * (1 - share) +
                        channel(veil.pixel(0, below), shift) * share) /
                       255;
    }
    return color;
}

}  // namespace

bool variesOnlyDownwards(const Picture& veil) {
    const auto pixels = veil.pixels();
    for (int y = 0; y < veil.height(); ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(y) * veil.width(), veil.width());
        if (std::ranges::any_of(row, [&](Pixel pixel) { return pixel != row.front(); })) return false;
    }
    return veil.width() > 0 && veil.height() > 0;
}

// In premultiplied colour, the veil over a pixel of alpha `a` leaves (1 - veil's alpha) of the pixel and adds
// `a` times the veil's colour: over anything beneath, that gives what the veil over both would.
Picture beneathVeil(const Picture& picture, const Matrix& pictureToCommon, const Picture& veil,
                    const Matrix& veilToCommon) {
    Picture folded(picture.width(), picture.height());
    const Matrix toVeil = veilToCommon.inverted().value_or(Matrix{}) * pictureToCommon;
    auto out = folded.editPixels().begin();
    for (int y = 0; y < picture.height(); ++y) {
        const std::array<double, 4> over = veilAt(veil, toVeil.map(Point{0, y + 0.5}).y);
        const double through = 1 - over[3];
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel pixel = picture.pixel(x, y);
            const double alpha = channel(pixel, 24);
            Pixel result = pixel & 0xFF000000;
            for (int index = 0; index < 3; ++index) {
                const int shift = 8 * index;
                const double value = channel(pixel, shift) * through + alpha * over[index];
                result |= static_cast<Pixel>(std::clamp(std::lround(value), 0L, 255L)) << shift;
            }
            *out++ = result;
        }
    }
    return folded;
}

}  // namespace brambleroo

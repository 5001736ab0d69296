/*
 * Does the pixel arithmetic behind `Picture`: clipped copying and blending, shrinking, and finding
 * what is inked. Changes to a picture already in use go through `editPixels`, which renews the
 * revision and marks the texture stale, so that painters and frame comparisons notice. `halved`
 * and `fittedInto` write straight into a picture they have just made, whose revision nobody has
 * seen yet.
 */
#include "platform/display/picture.h"

#include <algorithm>
#include <atomic>

namespace brambleroo {
namespace {

using Pixel = Picture::Pixel;

constexpr std::int64_t longestSide = 8192;
constexpr std::int64_t mostPixels = 4096 * 4096;

// Builds a pixel from what `value` makes of each channel, given the channel's shift.
template <class Value>
Pixel perChannel(Value value) {
    // Nothing is masked here, so a result above 255 would spill into the channel above.
    return value(24) << 24 | value(16) << 16 | value(8) << 8 | value(0);
}

Pixel channel(Pixel pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// The top is added as it stands, its alpha being counted in already. A top alpha of 128 lets 127
// through, so a bottom channel of 255 adds 255 * 127 / 255 = 127. The sum stays within 255 as long
// as no top channel exceeds its alpha.
Pixel over(Pixel top, Pixel bottom) {
    const Pixel showsThrough = 255 - channel(top, 24);
    return perChannel(
        [&](int shift) { return channel(top, shift) + channel(bottom, shift) * showsThrough / 255; });
}

// The steps along one axis for which both the source and the target lie inside their pictures.
struct Steps {
    std::int64_t first;
    std::int64_t end;
};

// A negative `from` or `to` skips the first steps. Length 10, from -2 of 20, to 3 of 8, gives
// first 2 and end min(10, 22, 5) = 5. Without overlap `end` is not above `first`, and the loops in
// `transfer` do nothing.
Steps stepsInside(std::int64_t length, std::int64_t from, std::int64_t fromSize, std::int64_t to,
                  std::int64_t toSize) {
    return {std::max({std::int64_t{0}, -from, -to}), std::min({length, fromSize - from, toSize - to})};
}

// Pictures are decoded on other threads too.
std::atomic<std::uint64_t> lastRevision = 0;

}  // namespace

std::uint64_t Picture::Revision::next() {
    return ++lastRevision;
}

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

bool Picture::isSaneSize(std::int64_t width, std::int64_t height) {
    // The sides are checked first, so the product cannot overflow: 8192 x 2048 just passes, 8192 x
    // 2049 does not.
    return std::min(width, height) >= 1 && std::max(width, height) <= longestSide &&
           width * height <= mostPixels;
}

Pixel Picture::pixel(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_ ? pixels_[y * width_ + x] : 0;
}

// The edit is noted when the span is handed out, not when it is written to, so a later round of
// edits must ask for the span again.
std::span<Pixel> Picture::editPixels() {
    revision_.renew();
    if (texture_) texture_->stale = true;
    return pixels_;
}

void Picture::clear() {
    std::ranges::fill(editPixels(), 0);
}

template <class Combine>
void Picture::transfer(const Picture& source, PixelRect area, int x, int y, Combine combine) {
    const Steps columns = stepsInside(area.width, area.x, source.width_, x, width_);
    const Steps rows = stepsInside(area.height, area.y, source.height_, y, height_);
    const std::span<Pixel> target = editPixels();
    for (auto row = rows.first; row < rows.end; ++row) {
        for (auto column = columns.first; column < columns.end; ++column) {
            Pixel& pixel = target[(y + row) * width_ + x + column];
            pixel = combine(source.pixels_[(area.y + row) * source.width_ + area.x + column], pixel);
        }
    }
}

void Picture::copy(const Picture& source, PixelRect area, int x, int y) {
    transfer(source, area, x, y, [](Pixel top, Pixel) { return top; });
}

void Picture::blend(const Picture& source, PixelRect area, int x, int y) {
    transfer(source, area, x, y, [](Pixel top, Pixel bottom) { return over(top, bottom); });
}

Picture Picture::halved() const {
    Picture half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < height_; y += 2) {
        for (int x = 0; x < width_; x += 2) {
            // At an odd size the last column or row stands in for its missing neighbour: at width
            // 5, x = 4 gives right = 4. Reading past the edge would mix in transparency and fade
            // it.
            const int right = std::min(x + 1, width_ - 1);
            const int below = std::min(y + 1, height_ - 1);
            half.pixels_[y / 2 * half.width_ + x / 2] = perChannel([&](int shift) {
                return (channel(pixel(x, y), shift) + channel(pixel(right, y), shift) +
                        channel(pixel(x, below), shift) + channel(pixel(right, below), shift)) /
                       4;
            });
        }
    }
    return half;
}

Picture Picture::fittedInto(int width, int height) const {
    const double scale = std::min({1.0, 1.0 * width / width_, 1.0 * height / height_});
    Picture fitted(std::max(1, static_cast<int>(width_ * scale)),
                   std::max(1, static_cast<int>(height_ * scale)));
    // The source pixels that target pixel `to` of `toSize` covers along one axis.
    const auto covered = [](int to, int toSize, int fromSize) {
        // Each run ends where the next begins, so no source pixel is skipped or counted twice: 10
        // pixels onto 4 give 0-2, 2-5, 5-7 and 7-10, ends excluded.
        const int first = static_cast<int>(std::int64_t{to} * fromSize / toSize);
        return Steps{first, std::max<std::int64_t>(first + 1, std::int64_t{to + 1} * fromSize / toSize)};
    };
    for (int y = 0; y < fitted.height_; ++y) {
        const Steps rows = covered(y, fitted.height_, height_);
        for (int x = 0; x < fitted.width_; ++x) {
            const Steps columns = covered(x, fitted.width_, width_);
            const auto count =
                static_cast<std::uint64_t>((rows.end - rows.first) * (columns.end - columns.first));
            fitted.pixels_[y * fitted.width_ + x] = perChannel([&](int shift) {
                std::uint64_t sum = 0;
                for (auto row = rows.first; row < rows.end; ++row) {
                    for (auto column = columns.first; column < columns.end; ++column) {
                        sum += channel(pixels_[row * width_ + column], shift);
                    }
                }
                return static_cast<Pixel>(sum / count);
            });
        }
    }
    return fitted;
}

PixelRect Picture::inkBounds() const {
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (pixels_[y * width_ + x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // `right` and `bottom` lie one past the last inked pixel. Without ink `left` is still the
    // width and `right` still 0, which gives the empty rectangle.
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

}  // namespace brambleroo

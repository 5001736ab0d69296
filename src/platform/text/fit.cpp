#include "platform/text/fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace brambleroo {
namespace {

constexpr int shrinkSteps = 32;
constexpr double smallestScale = 0.5;
constexpr double roundingSlack = 1e-6;

bool isTooHigh(const TextLayout& layout, const TextFrame& frame) {
    return linesWithin(layout.lines(), frame.height) < layout.lines().size();
}

bool fits(const TextLayout& layout, const TextFrame& frame) {
    return !layout.ellipsized() &&
           (frame.height <= 0 || layout.bounds().height <= frame.height + roundingSlack);
}

TextLayout shrunk(RichText text, TextStyle style, const TextFrame& frame, int step) {
    const double scale = std::lerp(1.0, smallestScale, 1.0 * step / shrinkSteps);
    style.size *= scale;
    style.leading *= scale;
    for (RichText::Span& span : text.spans) {
        if (span.emphasis.size) *span.emphasis.size *= scale;
    }
    return {std::move(text), style, frame};
}

// The first step at which the text fits, or else the last.
int stepThatFits(const RichText& text, const TextStyle& style, const TextFrame& frame) {
    std::array<int, shrinkSteps - 1> steps;
    std::iota(steps.begin(), steps.end(), 1);
    const auto tooLarge = [&](int step) { return !fits(shrunk(text, style, frame, step), frame); };
    return 1 + static_cast<int>(std::ranges::partition_point(steps, tooLarge) - steps.begin());
}

// Ends the last line that shows with "…", giving up characters until there is room for it.
TextLayout cutToHeight(TextLayout layout, const TextFrame& frame) {
    const RichText whole = layout.text();
    std::size_t end = layout.lines()[linesWithin(layout.lines(), frame.height) - 1].end;
    while (isTooHigh(layout, frame)) {
        layout = TextLayout(whole.cutAt(end), layout.style(), frame);
        if (end == 0) break;
        end = characterStart(whole.text, end - 1);
    }
    return layout;
}

}  // namespace

TextLayout fitText(const RichText& text, const TextStyle& style, const TextFrame& frame) {
    TextLayout layout(text, style, frame);
    if (frame.overflow == Overflow::clip || fits(layout, frame)) return layout;
    if (frame.overflow == Overflow::shrink)
        layout = shrunk(text, style, frame, stepThatFits(text, style, frame));
    return cutToHeight(std::move(layout), frame);
}

std::size_t linesWithin(std::span<const TextLayout::Line> lines, double height) {
    if (height <= 0) return lines.size();
    const double limit = lines.front().bounds.y + height + roundingSlack;
    const auto beyond = std::ranges::partition_point(
        lines.subspan(1), [&](const TextLayout::Line& line) { return line.bounds.bottom() <= limit; });
    return beyond - lines.begin();
}

}  // namespace brambleroo

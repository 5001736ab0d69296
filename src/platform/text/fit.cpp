#include "platform/text/fit.h"

#include <algorithm>
#include <cmath>

namespace brambleroo {
namespace {

constexpr int shrinkSteps = 20;
constexpr double smallestScale = 0.5;
constexpr double roundingSlack = 1e-6;

bool isTooHigh(const TextLayout& layout, const TextFrame& frame) {
    return linesWithin(layout.lines(), frame.height) < layout.lines().size();
}

bool fits(const TextLayout& layout, const TextFrame& frame) {
    return !layout.ellipsized() &&
           (frame.height <= 0 || layout.bounds().height <= frame.height + roundingSlack);
}

// The style and the text's own sizes, all at once.
void scaleType(RichText& text, TextStyle& style, double scale) {
    style.size *= scale;
    style.leading *= scale;
    for (RichText::Span& span : text.spans) {
        if (span.emphasis.size) *span.emphasis.size *= scale;
    }
}

// Ends the last line that shows with "…", giving up characters until there is room for it.
TextLayout cutToHeight(TextLayout layout, const TextStyle& style, const TextFrame& frame) {
    const RichText whole = layout.text();
    std::size_t end = layout.lines()[linesWithin(layout.lines(), frame.height) - 1].end;
    while (isTooHigh(layout, frame)) {
        layout = TextLayout(whole.cutAt(end), style, frame);
        if (end == 0) break;
        end = characterStart(whole.text, end - 1);
    }
    return layout;
}

}  // namespace

TextLayout fitText(RichText text, TextStyle style, const TextFrame& frame) {
    TextLayout layout(text, style, frame);
    if (frame.overflow == Overflow::clip) return layout;
    for (int step = 0; frame.overflow == Overflow::shrink && step < shrinkSteps && !fits(layout, frame);
         ++step) {
        scaleType(text, style, std::pow(smallestScale, 1.0 / shrinkSteps));
        layout = TextLayout(text, style, frame);
    }
    return cutToHeight(std::move(layout), style, frame);
}

std::size_t linesWithin(std::span<const TextLayout::Line> lines, double height) {
    if (height <= 0) return lines.size();
    const double limit = lines.front().bounds.y + height + roundingSlack;
    const auto beyond = std::ranges::partition_point(
        lines.subspan(1), [&](const TextLayout::Line& line) { return line.bounds.bottom() <= limit; });
    return beyond - lines.begin();
}

}  // namespace brambleroo

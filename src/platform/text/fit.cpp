#include "platform/text/fit.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/text/overflow_cut.h"

namespace brambleroo {
namespace {

constexpr int shrinkSteps = 32;
constexpr double smallestScale = 0.5;
constexpr double roundingSlack = 1e-6;
constexpr std::size_t oneByOne = 8;  // characters given up for "…" one at a time before it speeds up

bool isTooHigh(const TextLayout& layout, const TextFrame& frame) {
    return linesWithin(layout.lines(), frame.height) < layout.lines().size();
}

bool fits(const TextLayout& layout, const TextFrame& frame) {
    return !layout.ellipsized() &&
           (frame.height <= 0 || layout.bounds().height <= frame.height + roundingSlack);
}

double scaleAt(int step) {
    return std::lerp(1.0, smallestScale, 1.0 * step / shrinkSteps);
}

TextLayout shrunk(RichText text, TextStyle style, const TextFrame& frame, int step) {
    const double scale = scaleAt(step);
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

std::vector<std::size_t> characterStarts(const std::string& text, std::size_t from, std::size_t to) {
    std::vector<std::size_t> starts;
    for (const char* at = text.c_str() + from; at < text.c_str() + to; at = g_utf8_next_char(at))
        starts.push_back(at - text.c_str());
    return starts;
}

// Ends the last line that shows with "…", giving up as few characters as leave room for it. Giving up more
// does not always leave more room: a kerned pair, or a word whose letters join, may take more when cut short.
// So the nearest ends are tried one by one; only further back does it double its steps, and then halve the
// last.
TextLayout cutToHeight(TextLayout layout, const TextFrame& frame) {
    if (!isTooHigh(layout, frame)) return layout;
    const RichText whole = layout.text();
    const auto cut = [&](std::size_t end) { return TextLayout(whole.cutAt(end), layout.style(), frame); };
    const auto leavesRoom = [&](const TextLayout& tried) { return !isTooHigh(tried, frame); };
    const std::size_t end = layout.lines()[linesWithin(layout.lines(), frame.height) - 1].end;
    TextLayout kept = cut(end);
    if (leavesRoom(kept) || end == 0) return kept;
    const std::vector<std::size_t> ends = characterStarts(whole.text, 0, end);
    std::size_t cramped = ends.size();  // of `ends`, the first known to leave no room
    std::size_t roomy = 0;
    for (std::size_t back = 1;; back = back < oneByOne ? back + 1 : back * 2) {
        roomy = back < ends.size() ? ends.size() - back : 0;
        kept = cut(ends[roomy]);
        if (leavesRoom(kept)) break;
        if (roomy == 0) return kept;  // "…" alone
        cramped = roomy;
    }
    while (cramped - roomy > 1) {
        const std::size_t middle = (roomy + cramped) / 2;
        TextLayout tried = cut(ends[middle]);
        if (leavesRoom(tried)) {
            roomy = middle;
            kept = std::move(tried);
        } else {
            cramped = middle;
        }
    }
    return kept;
}

}  // namespace

TextLayout fitText(const RichText& text, const TextStyle& style, const TextFrame& frame) {
    // What cannot fit even at the smallest size is set at that size, where the search for a step would end.
    const int lastStep = frame.overflow == Overflow::shrink ? shrinkSteps : 0;
    if (const auto cut = overflowCut(text, style, frame, scaleAt(lastStep)))
        return cutToHeight(shrunk(text.before(*cut), style, frame, lastStep), frame);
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

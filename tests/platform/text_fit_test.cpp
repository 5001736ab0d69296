#include <gtest/gtest.h>

#include "platform/text/fit.h"

namespace brambleroo {
namespace {

constexpr TextStyle style{.font = boldFont, .size = 40};
constexpr TextFrame ellipsizing{.width = 545, .height = 144, .wrap = true, .overflow = Overflow::ellipsize};

TextLayout::Work workOf(const RichText& text, const TextStyle& style, const TextFrame& frame) {
    const TextLayout::Work before = TextLayout::workSoFar();
    fitText(text, style, frame);
    const TextLayout::Work after = TextLayout::workSoFar();
    return {after.layouts - before.layouts, after.bytes - before.bytes};
}

// Those of its lines that the frame shows.
std::span<const TextLayout::Line> shownLines(const TextLayout& layout, const TextFrame& frame) {
    return layout.lines().first(linesWithin(layout.lines(), frame.height));
}

// Characters that take no room, at the end of the last line that shows, all make way for "…" together.
TEST(TextFit, GivesUpCharactersInFewLayouts) {
    const std::size_t lineEnd =
        shownLines(TextLayout(RichText::plain(std::string(100, 'W')), style, ellipsizing), ellipsizing)
            .back()
            .end;
    for (const std::string_view invisible : {"\u0301", "\u200B"}) {
        for (const int count : {250, 1000}) {
            std::string text(lineEnd, 'W');
            for (int added = 0; added < count; ++added) text += invisible;
            text += std::string(40, 'W');
            const TextLayout::Work work = workOf(RichText::plain(text), style, ellipsizing);
            EXPECT_EQ(fitText(RichText::plain(text), style, ellipsizing).text().text,
                      std::string(lineEnd - 1, 'W') + "…");
            EXPECT_LE(work.layouts, 32u);
        }
    }
}

}  // namespace
}  // namespace brambleroo

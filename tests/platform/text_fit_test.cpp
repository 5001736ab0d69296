#include <gtest/gtest.h>

#include "platform/text/fit.h"

namespace brambleroo {
namespace {

constexpr TextStyle style{.font = boldFont, .size = 40};
constexpr TextStyle halfSize{.font = boldFont, .size = 20};
constexpr TextFrame shrinking{.width = 545, .height = 144, .wrap = true, .overflow = Overflow::shrink};
constexpr TextFrame ellipsizing{.width = 545, .height = 144, .wrap = true, .overflow = Overflow::ellipsize};
constexpr TextFrame lineByLine{.width = 545, .height = 144, .overflow = Overflow::ellipsize};

// Texts too long for their frames, made of one part over and over.
struct LongText {
    const char* name;
    std::string_view part;
    TextFrame frame;

    RichText text(std::size_t bytes = longestText) const {
        std::string text;
        while (text.size() + part.size() <= bytes) text += part;
        return RichText::plain(text);
    }

    const TextStyle& smallest() const { return frame.overflow == Overflow::shrink ? halfSize : style; }
};

constexpr LongText longTexts[] = {
    {"letters without a space", "a", shrinking},
    {"words", "the quick brown fox jumps over a lazy dog ", shrinking},
    {"narrow letters", "i", ellipsizing},
    {"short paragraphs", "a line\n", lineByLine},
    {"the narrowest kerned pair", ",\u2018", shrinking},  // 3000 bytes of it fit
};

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

// Where "…" goes in the whole text: at the end of the last line that shows, a character further back for as
// long as it takes the text onto another line.
std::string ellipsizedWhole(const RichText& text, const TextStyle& style, const TextFrame& frame) {
    std::size_t end = shownLines(TextLayout(text, style, frame), frame).back().end;
    while (true) {
        const TextLayout cut(text.cutAt(end), style, frame);
        if (end == 0 || shownLines(cut, frame).size() == cut.lines().size()) return cut.text().text;
        end = characterStart(text.text, end - 1);
    }
}

TEST(TextFit, WhatCannotShowCostsNothing) {
    for (const LongText& each : std::span(longTexts).first(4)) {
        SCOPED_TRACE(each.name);
        const TextLayout::Work whole = workOf(each.text(), style, each.frame);
        const TextLayout::Work shorter = workOf(each.text(3000), style, each.frame);
        EXPECT_EQ(whole.bytes, shorter.bytes);
        EXPECT_EQ(whole.layouts, shorter.layouts);
    }
}

TEST(TextFit, KeepsTheEllipsisWhereItWas) {
    for (const LongText& each : longTexts) {
        SCOPED_TRACE(each.name);
        const std::string shown = fitText(each.text(), style, each.frame).text().text;
        EXPECT_TRUE(shown.ends_with("…"));
        EXPECT_EQ(shown, ellipsizedWhole(each.text(), each.smallest(), each.frame));
    }
}

// Set unwrapped, a paragraph is one line, which the layout ellipsizes itself.
TEST(TextFit, AnEndlessLineCostsWhatALineShows) {
    const TextFrame frame{.width = 545, .height = 64, .overflow = Overflow::shrink};
    const RichText endless = RichText::plain(std::string(longestText, 'a'));
    const TextLayout shown = fitText(endless, style, frame);
    const TextLayout whole(endless, halfSize, frame);
    EXPECT_TRUE(shown.ellipsized());
    EXPECT_EQ(shown.bounds(), whole.bounds());
    EXPECT_LT(workOf(endless, style, frame).bytes, longestText);  // less than setting it once
}

// Even the narrowest text that fills the frame at its smallest.
TEST(TextFit, LeavesWhatFitsWhole) {
    for (const LongText& each : longTexts) {
        SCOPED_TRACE(each.name);
        const RichText whole = each.text();
        const RichText filling =
            whole.before(shownLines(TextLayout(whole, each.smallest(), each.frame), each.frame).back().end);
        EXPECT_EQ(fitText(filling, style, each.frame).text(), filling);
    }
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

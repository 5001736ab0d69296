/*
 * Checks text from markup to pixels. The fixture puts fields on a stage, captures it offscreen and
 * turns the bounds of the ink back into stage units, so that what a field measures can be held
 * against what is drawn. Other tests compare fields with one another, press on links, or feed in
 * oversized and malformed text. The last ones call the markup parser alone and look at its text
 * and at the emphasis of single characters.
 */
#include "platform/text/text_field.h"

#include <gtest/gtest.h>

#include "platform/input/pointers.h"
#include "platform/text/html.h"
#include "platform/window/window.h"

namespace brambleroo {
namespace {

constexpr TextStyle body{.size = 100, .color = {0xFFFFFF}};

std::string repeated(std::string_view part, int times) {
    std::string text;
    while (times-- > 0) text += part;
    return text;
}

class Text : public testing::Test {
protected:
    // Around all that is not black in the colour channels given, in stage units.
    Rect ink(WindowSize size = {512, 384}, Picture::Pixel channels = 0xFFFFFF) {
        Picture screen = Window("", size, Window::Mode::offscreen).capture(stage);
        // Pixels without the wanted channels turn black and no longer count as ink, which lets a
        // test find text of one colour.
        for (Picture::Pixel& pixel : screen.editPixels()) pixel &= channels;
        const auto [x, y, width, height] = screen.inkBounds();
        // One factor serves both axes and no bars are allowed for, so the window must have the
        // stage's 4:3 shape. At 384 pixels high a pixel is 4 units.
        const double unit = stageSize.height / size.height;
        return {x * unit, y * unit, width * unit, height * unit};
    }

    Stage stage{stageSize};
};

TEST_F(Text, IsDrawnWhereItIsMeasuredWhateverTheWindow) {
    for (const auto& [align, share] :
         {std::pair{Align::left, 0.0}, {Align::center, 0.5}, {Align::right, 1.0}}) {
        const TextField field(stage, {.size = 100, .color = body.color, .align = align},
                              {.width = 2000, .height = 400, .middle = true}, "WAXY TAVERN TOTT");
        const Rect measured = field.textBounds();
        // The share is how much of the free width lies left of the text: none, half or all of it.
        EXPECT_DOUBLE_EQ(measured.x, (2000 - measured.width) * share);
        for (const Rect drawn : {ink(), ink({1400, 1050})}) {
            EXPECT_NEAR(drawn.x, measured.x, 6);
            EXPECT_NEAR(drawn.right(), measured.right(), 6);
            EXPECT_NEAR(drawn.center().y, 200, 4);
        }
    }
}

TEST_F(Text, WithoutAFrameItIsAsLargeAsItsLines) {
    TextField field(stage, {.size = 60, .leading = 15}, {}, "one\nthe longest\nthree\n");
    EXPECT_EQ(field.lineCount(), 3);
    // A line is 1.2 times the font size, here 72, and leading goes only between lines: 216 + 30 =
    // 246. The break at the end starts no fourth line.
    EXPECT_DOUBLE_EQ(field.height(), 3 * 72 + 2 * 15);
    EXPECT_EQ(field.width(), TextField(stage, {.size = 60}, {}, "the longest").textWidth());
    EXPECT_NE(field.width(), TextField(stage, {.font = boldFont, .size = 60}, {}, "the longest").textWidth());
}

TEST_F(Text, AGapOfSpacesCanBeFound) {
    const TextField field(stage, body, {}, "first\n• earn        for playing");
    // Searching for two spaces passes over the single one after the bullet. Offsets count bytes,
    // so the result of find() can be handed on as it is.
    const Rect gap = field.rangeBounds(field.text().find("  "), 8);
    EXPECT_NEAR(gap.x, TextField(stage, body, {}, "• earn").textWidth(), 1);
    EXPECT_NEAR(gap.right(), TextField(stage, body, {}, "• earn        ").textWidth(), 1);
    EXPECT_DOUBLE_EQ(gap.y, 120);
}

TEST_F(Text, ScrollsByWholeLinesUntilTheEndShows) {
    TextField field(stage, body, {.width = 900, .height = 400}, "i\ni\ni\nWWWW\ni");
    // A height of 400 holds three whole lines of 120, so two of the five are left to scroll. The
    // wide line is the fourth: it is out of sight at first, and the ink stays narrow.
    EXPECT_EQ(field.maxScroll(), 2);
    EXPECT_LT(ink().width, 50);
    // Clamped to the last position, 2, where lines three to five show.
    field.scrollTo(99);
    EXPECT_EQ(field.scroll(), 2);
    EXPECT_GT(ink().width, 300);
    EXPECT_LT(ink().bottom(), 360);

    // A shorter text must pull the scroll back, or the field would stay past its end.
    field.setText("fits");
    EXPECT_EQ(field.scroll(), 0);
    EXPECT_EQ(field.maxScroll(), 0);
}

TEST_F(Text, NeverLeavesItsFrame) {
    for (const Overflow overflow : {Overflow::clip, Overflow::ellipsize, Overflow::shrink}) {
        for (const bool wrap : {false, true}) {
            const TextField field(stage, body, {700, 250, wrap, overflow},
                                  repeated("unbroken", 5) + repeated(" word", 40));
            const Rect drawn = ink();
            // Rules out a field that keeps to its frame by drawing next to nothing.
            EXPECT_GT(drawn.right(), 500);
            // 12 units, or 3 pixels, of grace at the right edge.
            EXPECT_LE(drawn.right(), 712);
            EXPECT_LE(drawn.bottom(), 250);
            // Only wrapped, clipped text has lines beyond the frame to scroll to. Unwrapped it is
            // a single line, and the other two modes make it fit.
            EXPECT_EQ(field.maxScroll() > 0, wrap && overflow == Overflow::clip);
        }
    }
}

TEST_F(Text, ShrinksOnlyAsFarAsItMust) {
    TextField field(stage, body, {.width = 700, .overflow = Overflow::shrink}, "short");
    EXPECT_DOUBLE_EQ(field.textHeight(), 120);
    field.setText("a name that is too long");
    const double unshrunk = TextField(stage, body, {}, field.text()).textWidth();
    EXPECT_NEAR(field.textWidth(), 685, 15);
    // Height and width shrink by the same factor, so a width of 685 out of 1370 would go with a
    // height of 60.
    EXPECT_NEAR(field.textHeight() / 120, field.textWidth() / unshrunk, 0.001);
}

TEST_F(Text, EachSpanIsPaintedInItsOwnColour) {
    TextField field(stage, body);
    field.setHtml("<font color='#FF0000'>WAVE</font><u><font color='#0000FF'>WAVE</font></u>");
    const Rect red = ink({512, 384}, 0xFF0000);
    const Rect blue = ink({512, 384}, 0x0000FF);
    EXPECT_NEAR(red.right(), blue.x, 20);
    EXPECT_NEAR(red.width, blue.width, 20);
    // Both spans hold the same letters, so only the underline can reach lower.
    EXPECT_GT(blue.bottom(), red.bottom() + 5);  // underlined
}

TEST_F(Text, OnlyAClickOnALinkFollowsIt) {
    Pointers pointers(stage);
    TextField field(stage, body, {.width = 2000});
    field.setHtml("Read the <a href='https://x.example/?a=1&amp;b'>terms</a> now");
    field.moveTo({100, 500});
    std::vector<std::string> followed;
    // The connection lasts as long as this handle, so it has to be kept.
    const Handle links =
        field.onLink(pointers, [&](const std::string& address) { followed.push_back(address); });
    for (const char* word : {"Read", "terms", "now"}) {
        // The middle of the word's first three characters, carried from the field's own units to
        // the stage's, since the field was moved.
        const Point place = field.toStage().map(field.rangeBounds(field.text().find(word), 3).center());
        pointers.press(0, place);
        pointers.release(0, place);
    }
    EXPECT_EQ(followed, std::vector<std::string>{"https://x.example/?a=1&b"});
}

TEST_F(Text, HostileBytesAreShownSafely) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // That byte and the invalid one each show as a replacement character.
    TextField field(stage, body, {}, {"a\xFF\0b", 4});
    EXPECT_EQ(field.shownText(), "a\uFFFD\uFFFDb");
    for (const std::string& hostile :
         {repeated("€", 400'000), repeated("\n", 100'000), repeated("<b><i>x", 100'000),
          repeated("<a", 100'000), "<font size=99999999>" + repeated("W", 50'000),
          std::string("שלום 日本 😀 e\u0301\u202E\xC3")}) {
        for (const TextFrame frame : {TextFrame{}, TextFrame{500, 300, true, Overflow::ellipsize}}) {
            field.setFrame(frame);
            field.setHtml(hostile);
            EXPECT_LE(field.text().size(), longestText + 4);
            // A range that runs far past the end of the text must still give a usable rectangle.
            EXPECT_GE(field.rangeBounds(5, 1'000'000).width, 0);
            EXPECT_GE(ink().width, 0);
        }
    }
}

TEST(Html, IsReadForgivingly) {
    // A line break in the source right after a br or a closing p adds no second one. References to
    // zero, to a surrogate or to an unknown name stay as written, as does a "<" that begins no
    // complete tag; unknown tags go but their content stays.
    const std::pair<const char*, const char*> cases[] = {
        {"one<br>two<BR/>\r\nthree\nfour", "one\ntwo\nthree\nfour"},
        {"<p>one</p>\n<p align=center>two</p>", "one\ntwo\n"},
        {"&lt;&#65;&#x20AC;&trade;&#0;&#xD800;&what; R&D", "<A€™&#0;&#xD800;&what; R&D"},
        {"1 < 2 <3 <unknown x>kept</b></unknown><!-- gone --> <open", "1 < 2 <3 kept <open"},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(parseHtml(html).text, text);
}

TEST(Html, EmphasisNestsAndEnds) {
    const RichText text = parseHtml("a<FONT face=x Color=\"#00FCFF\" size = 30>b<b><i>c</font>d");
    EXPECT_EQ(text.emphasisAt(0), Emphasis{});
    EXPECT_EQ(text.emphasisAt(1), (Emphasis{.color = Color{0x00FCFF}, .size = 30}));
    EXPECT_EQ(text.emphasisAt(2),
              (Emphasis{.bold = true, .italic = true, .color = Color{0x00FCFF}, .size = 30}));
    // Closing the font element also ends the b and i left open inside it.
    EXPECT_EQ(text.emphasisAt(3), Emphasis{});
}

// A close ends the innermost element of its name, and nothing if none is open.
TEST(Html, ClosesOnlyWhatIsOpen) {
    // The first </i> has nothing to close. The first </b> ends only the inner b, so "d" stays
    // bold; the second ends the outer one together with the i inside it, so "f" is plain and the
    // last </i> does nothing.
    const RichText text = parseHtml("<b>a</i>b<b>c</b>d<i>e</b>f</i>g");
    for (const std::size_t bold : {0, 1, 2, 3}) EXPECT_TRUE(text.emphasisAt(bold).bold);
    EXPECT_EQ(text.emphasisAt(4), (Emphasis{.bold = true, .italic = true}));
    EXPECT_EQ(text.emphasisAt(5), Emphasis{});
    EXPECT_EQ(text.emphasisAt(6), Emphasis{});
}

}  // namespace
}  // namespace brambleroo

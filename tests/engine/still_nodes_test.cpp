/*
 * Checks nodes that show still pictures: text boxes, blinking graphics, buttons and the debug
 * overlay. Text boxes are drawn with dotFont, whose glyphs are single pixels, so a box can be read
 * as a row of dots and hashes. The other tests run in a started EngineRig and are stepped by
 * frames.
 */
#include <gmock/gmock.h>

#include "engine/display/button_graphic.h"
#include "engine/display/text_box.h"
#include "engine/engine_fixture.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// Every glyph is one opaque pixel, one pixel into a cell of 3; the cell of "_" is 6.
FontPtr dotFont() {
    const auto sheet = std::make_shared<Picture>(1, 1);
    sheet->editPixels()[0] = 0xFFFFFFFF;
    // The 94 glyphs run from '!' to '~', so a character's index is its distance from '!'.
    SheetData glyphs(94, {{0, 0, 1, 1}, 1, 0, 3, 1});
    glyphs['_' - '!'].untrimmedWidth = 6;
    return std::make_shared<Vx_assetSource_font>(sheet, glyphs);
}

std::string dotsOf(const Vx_textBox& box) {
    std::string dots;
    for (const auto pixel : dynamic_cast<const Bitmap&>(*box.children().front()).picture->pixels())
        dots += pixel ? '#' : '.';
    return dots;
}

TEST(TextBox, AdvancesByCellsLeavesGapsForUnknownCharactersAndCutsWhatDoesNotFit) {
    Node layer;
    Vx_textBox box(layer, dotFont(), 50, Vx_textBox::Justification::right);
    box.setText("aébcd");
    // The é leaves a gap of 6 pixels. Cells of 3 + 6 + 3 + 3 fill the 15 pixels that 50 units hold
    // at 10/3 units each, so d is cut.
    EXPECT_EQ(dotsOf(box), ".#........#..#.");
    // Justification still counts the cell of d: 18 pixels are 60 units.
    EXPECT_NEAR(box.bounds().x, -60, 1e-9);

    box.justification = Vx_textBox::Justification::center;
    box.setText(" a");
    EXPECT_EQ(dotsOf(box), ".......#.......");
    // A gap of 6 and a cell of 3 make 9 pixels, or 30 units, half of which lies to the left.
    EXPECT_NEAR(box.bounds().x, -15, 1e-9);
}

TEST(Graphic, BlinksEveryTwentyFramesAndKeepsItsPhase) {
    EngineRig rig;
    rig.start();
    Vx_graphic hint(rig.platform.stage, rig.vx, "LoadingBar");
    hint.playFlash();
    rig.frames(15);
    hint.stopFlash();
    rig.frames(50);
    hint.playFlash();
    // Frames 16 to 20 of the blink; the 50 frames while it was stopped do not count.
    rig.frames(5);
    EXPECT_FALSE(hint.visible);
    rig.frames(1);
    EXPECT_TRUE(hint.visible);
}

TEST(Button, ShrinksAboutItsCentreAndASecondPressStartsAfresh) {
    EngineRig rig;
    rig.start();
    Button_Graphic button(rig.platform.stage, rig.vx, "LoadingBar");
    button.move();
    rig.frames(4);
    button.move();
    rig.frames(3);
    // Three frames after the second press the button is at half size, and three later it is whole
    // again. Had the first press gone on, its six frames would be over by now.
    EXPECT_EQ(button.scaleX, 0.5);
    EXPECT_NEAR(button.bounds().center().x, 0, 1e-9);
    rig.frames(3);
    EXPECT_EQ(button.scaleY, 1);
}

TEST(DebugOverlay, ShowsItsFiguresAboveEverythingWhenSwitchedOn) {
    EngineRig rig(gameSetup(), {.deployDebuggerFlag = true});
    rig.start();
    // Joins the stage after the overlay, which must still end up as the last child.
    const Node later(rig.platform.stage);
    rig.frames(40);
    rig.vx.changeLoadState(LoadState::optionsmenu);
    // Runs the processes without a platform frame, so the figures are refreshed while the new load
    // still stands at 0%.
    rig.vx.runProcesses();

    std::vector<std::string> lines;
    for (const Node* line : rig.platform.stage.children().back()->children())
        lines.push_back(line->shownText());
    EXPECT_THAT(lines,
                ElementsAre(MatchesRegex("MemUsage: [1-9][0-9.]*"), "Processes: 1", "Assets Loaded: 5 of 332",
                            MatchesRegex("FPS: (29.9|30.0)[0-9]"), "Loading: 0%", ""));
}

}  // namespace
}  // namespace brambleroo

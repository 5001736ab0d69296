/*
 * Checks single-line inputs by sending signals straight through a keyboard and presses through
 * pointers, with no system events involved. Three inputs share one page, timeline and keyboard, so
 * focus and the request for text entry can move between them. Tests then read back the text, the
 * focus and the entry request, or compare captured pictures.
 */
#include "platform/text/text_input.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/filled_rect.h"
#include "platform/window/window.h"

namespace brambleroo {
namespace {

class Typing : public testing::Test {
protected:
    // The inputs are 80 units high and all start at the top; moved apart, each can be pressed by
    // itself.
    Typing() {
        password.y = 200;
        email.y = 400;
    }

    TextInput input(bool masked = false) {
        return {page, {{600, 80}, {.size = 50}, masked}, timeline, pointers, keyboard};
    }

    void type(std::string_view text) { keyboard.typed.emit(text); }

    void press(std::initializer_list<EditKey> keys) {
        for (const EditKey key : keys) keyboard.keyPressed.emit(key);
    }

    // The order matters: the inputs below are built from these members and, being declared later,
    // are destroyed before them.
    Timeline timeline;
    Stage stage{stageSize};
    Pointers pointers{stage};
    Keyboard keyboard;
    Node page{stage};
    TextInput name = input();
    TextInput password = input(true);
    TextInput email = input();
};

TEST_F(Typing, KeysEditWholeCharactersAndPastedLineBreaksAreLeftOut) {
    using enum EditKey;
    name.focus();
    type("né€\r\n😀\t");
    // From "né€😀" the first backspace takes the euro sign. At the start, left and backspace do
    // nothing and the forward delete takes "n", leaving "é😀".
    press({left, backspace, home, left, backspace, deleteForward});
    type("N");
    press({end, right, deleteForward});
    type("!\xFF");
    EXPECT_EQ(name.text(), "Né😀!\uFFFD");
    EXPECT_EQ(email.text(), "");
}

TEST_F(Typing, APressPlacesTheCaretAlsoInATextThatHasScrolled) {
    name.setText("éé");
    pointers.press(0, {40, 40});
    type("|");
    EXPECT_EQ(name.text(), "é|é");

    name.setText(std::string(100'000, 'x'));
    pointers.press(0, {300, 40});
    type("|");
    EXPECT_EQ(name.text().size(), 100'001U);
    // The end of the text is in view, and a press halfway across the 600 units leaves about 11
    // characters to the right of the caret.
    EXPECT_NEAR(name.text().find('|'), 100'000 - 11, 2);
}

TEST_F(Typing, TabVisitsOnlyTheInputsInReach) {
    name.focus();
    press({EditKey::tab});
    EXPECT_TRUE(password.focused());
    // Back to the first input, then round to the last.
    press({EditKey::backTab, EditKey::backTab});
    EXPECT_TRUE(email.focused());

    name.visible = false;
    // Placed on the stage after the page, it lies over the password input, which can then no
    // longer be reached. Only the email input is left, so tab returns to it.
    const FilledRect cover(stage, password.bounds());
    press({EditKey::tab});
    EXPECT_TRUE(email.focused());
    EXPECT_FALSE(name.focused() || password.focused());
}

TEST_F(Typing, TheKeyboardIsAskedForUntilAPressElsewhereOrUntilHidden) {
    pointers.press(0, {100, 440});
    EXPECT_TRUE(keyboard.entryRequested());
    EXPECT_EQ(keyboard.entryField(), (Rect{0, 400, 600, 80}));
    pointers.press(0, {1000, 1000});
    EXPECT_FALSE(keyboard.entryRequested());

    email.focus();
    page.visible = false;
    // Sent before the timeline advances: a hidden input must refuse text at once, not from the
    // next frame on.
    type("lost");
    timeline.advance();
    EXPECT_FALSE(keyboard.entryRequested());
    EXPECT_EQ(email.text(), "");
}

TEST_F(Typing, AMaskedTextIsNeitherToldNorDrawn) {
    Window window("", {512, 384}, Window::Mode::offscreen);
    const Picture empty = window.capture(stage);
    password.setText("sécret");
    EXPECT_EQ(password.text(), "sécret");
    EXPECT_EQ(password.shownText(), "••••••");
    const Picture first = window.capture(stage);
    // Also six characters, but wider ones: a picture that differed would give away more than their
    // number.
    password.setText("WWWWWW");
    EXPECT_TRUE(std::ranges::equal(first.pixels(), window.capture(stage).pixels()));
    EXPECT_FALSE(std::ranges::equal(first.pixels(), empty.pixels()));
}

TEST_F(Typing, EnterMayDestroyTheInput) {
    std::unique_ptr<TextInput> doomed(new TextInput(input()));
    // The input is destroyed while its own signal is being emitted, and the backspace that follows
    // must not reach it.
    const Handle submitted = doomed->submitted.connect([&] { doomed.reset(); });
    doomed->focus();
    press({EditKey::enter, EditKey::backspace});
    EXPECT_FALSE(doomed || keyboard.entryRequested());
}

}  // namespace
}  // namespace brambleroo

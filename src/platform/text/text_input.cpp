/*
 * Joins a line editor, a clock and keyboard signals into an input that is focused just while its
 * clock runs. Keys and typed text change the editor, then `edited` drops the cached view, and the
 * next press or drawing lays out the stretch around the caret again. An input hears presses as
 * long as it lives, but the keyboard only while focused. Taking the focus first blurs the inputs
 * in the same tree, so one at a time has it.
 */
#include "platform/text/text_input.h"

#include <algorithm>
#include <cmath>

#include "protocol/utf8.h"

namespace brambleroo {
namespace {

constexpr Color paper{0xFFFFFF};
constexpr Outline border{3, {0x222222}};
constexpr double cornerDiameter = 20;
constexpr double padding = 14;
constexpr double caretWidth = 4;
constexpr double caretShare = 0.85;  // of the line's height
constexpr double blinkSeconds = 1;

// At least this many characters are laid out on each side of the caret: more than any input shows.
constexpr std::size_t reach = 256;

Node& rootOf(Node& node) {
    return node.parent() ? rootOf(*node.parent()) : node;
}

// A parent comes before its children and they keep their order, which makes this the order of Tab.
void collectInputs(Node& node, std::vector<TextInput*>& inputs) {
    if (auto* input = dynamic_cast<TextInput*>(&node)) inputs.push_back(input);
    for (Node* child : node.children()) collectInputs(*child, inputs);
}

std::vector<TextInput*> inputsAround(Node& node) {
    std::vector<TextInput*> inputs;
    collectInputs(rootOf(node), inputs);
    return inputs;
}

// A page that lies under another one is showing, but out of reach.
bool isInReach(TextInput& input) {
    return input.showing() && rootOf(input).nodeAt(input.stageBounds().center()) == &input;
}

}  // namespace

TextInput::TextInput(Node& parent, const InputLook& look, Timeline& timeline, Pointers& pointers,
                     Keyboard& keyboard)
    : Shape(parent, {Rect{0, 0, look.size.width, look.size.height}.grown(-border.width / 2), cornerDiameter},
            paper, border),
      Timed(timeline),
      look_(look),
      keyboard_(keyboard),
      pressing_(pointers.pressing.connect(
          [this, &pointers](const Node* target) { onPress(target, pointers.positionIn(*this)); })) {}

std::string TextInput::text() const {
    return protocol::encodeUtf8(editor_.characters());
}

void TextInput::setText(std::string_view text) {
    // A fresh editor has its caret at 0, so the insertion leaves it after the new text.
    editor_ = {};
    editor_.insert(text);
    edited();
}

std::string TextInput::shownText() const {
    return shownText(0, editor_.characters().size());
}

// Masking keeps the number of characters but not of bytes, so byte offsets into the layout must be
// measured on this string, not on the real text.
std::string TextInput::shownText(std::size_t first, std::size_t count) const {
    std::u32string shown = editor_.characters().substr(first, count);
    if (look_.masked) std::ranges::fill(shown, U'•');
    return protocol::encodeUtf8(shown);
}

// Only the focused input listens, so the Tab that brought the focus here is not heard again.
void TextInput::focus() {
    // This input is among them: focusing it again drops its old connections, so no key is handled
    // twice.
    for (TextInput* input : inputsAround(*this)) input->blur();
    restart();
    whileFocused_.add(keyboard_.requestEntry(stageBounds()));
    whileFocused_.add(keyboard_.keyPressed.connect([this](EditKey key) {
        if (showing()) onKey(key);
    }));
    whileFocused_.add(keyboard_.typed.connect([this](std::string_view typed) {
        if (showing()) editor_.insert(typed);
        edited();
    }));
}

void TextInput::blur() {
    stop();
    whileFocused_.clear();
}

void TextInput::step() {
    // Hiding is noticed at the next step, so until then the keyboard handlers check `showing`
    // themselves.
    if (!showing()) blur();
}

void TextInput::onPress(const Node* target, Point place) {
    if (target != this || !showing()) return blur();
    const View& shown = view();
    const std::string before =
        shown.layout.text().text.substr(0, shown.layout.gapNear(place.x - shown.shift.x));
    // Counts characters, not bytes, which also holds for bullets: a gap after three of them is at
    // byte 9 and decodes to 3. `shown` must be read before `edited`, which destroys the view it
    // refers to.
    editor_.moveCaret(shown.first + protocol::decodeUtf8(before).value_or(U"").size());
    edited();
    focus();
}

void TextInput::onKey(EditKey key) {
    if (key == EditKey::enter) return submitted.emit();
    if (key == EditKey::tab || key == EditKey::backTab) return passFocus(key == EditKey::backTab);
    editor_.press(key);
    edited();
}

void TextInput::passFocus(bool backwards) {
    std::vector<TextInput*> inputs = inputsAround(*this);
    if (backwards) std::ranges::reverse(inputs);
    // Puts this input last: from B among A, B, C the order becomes C, A, B, or backwards A, C, B.
    // So the search wraps around and comes back here only when no other is in reach.
    std::rotate(inputs.begin(), std::ranges::find(inputs, this) + 1, inputs.end());
    const auto next = std::ranges::find_if(inputs, [](TextInput* input) { return isInReach(*input); });
    if (next != inputs.end()) (*next)->focus();
}

void TextInput::edited() {
    view_.reset();
    textRaster_.invalidate();
    if (focused()) restart();  // the caret blinks only at rest
}

Rect TextInput::textArea() const {
    return {padding, 0, look_.size.width - 2 * padding, look_.size.height};
}

// Scrolls no further than it must to show the caret.
const TextInput::View& TextInput::view() const {
    if (view_) return *view_;
    // The start moves in steps of 256. With the caret at 600, 600 / 256 is 2, so the stretch
    // begins at 256 and holds up to 768 characters; below 512 it begins at 0.
    const std::size_t first = (std::max(editor_.caret() / reach, std::size_t{1}) - 1) * reach;
    const Rect area = textArea();
    TextLayout layout({shownText(first, 3 * reach)}, look_.style, {.width = area.width});
    const Rect caret = layout.characterBounds(shownText(first, editor_.caret() - first).size());
    // In an area 300 wide, a caret at 500 moves a scroll of 0 to 200; a caret at 150 then moves it
    // back to 150. Between those edges the scroll stays.
    scroll_ = std::max(std::min(scroll_, caret.x), caret.x - area.width);
    // After a deletion the text may end short of the right edge, so the scroll falls back to close
    // that gap.
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, layout.bounds().width - area.width));
    const Point shift{area.x - scroll_, (area.height - caret.height) / 2};
    return view_.emplace(View{std::move(layout), first, caret, shift});
}

void TextInput::drawContent(Painter& painter, const Placement& placement) const {
    Shape::drawContent(painter, placement);
    textRaster_.draw(painter, placement, textArea(), [this](const Canvas& canvas) {
        view().layout.paint(canvas, view().layout.lines(), view().shift);
    });
    // Shown for the first half of each second. A restart begins there, so the caret is visible
    // right after an edit.
    if (focused() && std::fmod(secondsSinceStart(), blinkSeconds) < blinkSeconds / 2)
        drawCaret(painter, placement);
}

void TextInput::drawCaret(Painter& painter, const Placement& placement) const {
    const double pixel = 1 / painter.pixelsPerUnit();
    // A whole number of pixels and at least one: at 0.6 pixels to the unit, 4 units are 2.4
    // pixels, drawn as 2, or about 3.33 units.
    const double width = std::max(1.0, std::round(caretWidth / pixel)) * pixel;
    const double height = view().caret.height * caretShare;
    painter.fillRect(
        {view().caret.x + view().shift.x - width / 2, (look_.size.height - height) / 2, width, height},
        look_.style.color, placement);
}

}  // namespace brambleroo

/*
 * Edits a row of code points around a caret that stays between 0 and the row's length, so
 * inserting and erasing there are in range.
 */
#include "platform/text/line_editor.h"

#include <algorithm>

#include "platform/text/rich_text.h"
#include "protocol/utf8.h"

namespace brambleroo {
namespace {

bool isControl(char32_t character) {
    constexpr char32_t lineSeparator = 0x2028;
    constexpr char32_t paragraphSeparator = 0x2029;
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == lineSeparator ||
           character == paragraphSeparator;
}

}  // namespace

void LineEditor::moveCaret(std::size_t place) {
    caret_ = std::min(place, characters_.size());
}

void LineEditor::insert(std::string_view text) {
    std::u32string added = protocol::decodeUtf8(repairUtf8(text)).value_or(U"");
    std::erase_if(added, isControl);
    characters_.insert(caret_, added);
    caret_ += added.size();
}

void LineEditor::press(EditKey key) {
    if (key == EditKey::left && caret_ > 0) --caret_;
    if (key == EditKey::right) moveCaret(caret_ + 1);
    if (key == EditKey::home) caret_ = 0;
    if (key == EditKey::end) caret_ = characters_.size();
    // The caret steps back first: in "abc" with the caret at 2, "b" goes and the caret ends at 1.
    if (key == EditKey::backspace && caret_ > 0) characters_.erase(--caret_, 1);
    // At the end of the text this erases nothing, since erase accepts a position equal to the
    // size.
    if (key == EditKey::deleteForward) characters_.erase(caret_, 1);
}

}  // namespace brambleroo

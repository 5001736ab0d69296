#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/node.h"
#include "platform/text/text_layout.h"

namespace brambleroo {

class Pointers;

// Text that is read, not typed. Its bounds are its frame, from the origin; all of that takes presses.
// Any bytes are safe to give it; it keeps the first `longestText`. Lengths and places are in the field's own
// space.
//
//     TextField title{box, {.font = boldFont, .size = 100, .color = white, .align = Align::center},
//                     {.width = 1300, .overflow = Overflow::shrink}, "SORRY"};
class TextField : public Node {
public:
    TextField(Node& parent, const TextStyle& style, const TextFrame& frame = {}, std::string_view text = {});

    // A new text shows from its first line. For the HTML that is understood, see html.h.
    void setText(std::string_view text);
    void setHtml(std::string_view html);
    const std::string& text() const { return text_.text; }
    std::string shownText() const override { return text(); }

    const TextFrame& frame() const { return frame_; }
    void setFrame(const TextFrame& frame) { change(frame_, frame); }

    // Around all the lines, also those that are scrolled away. Spaces at the end of the text count.
    Rect textBounds() const;
    double textWidth() const { return textBounds().width; }
    double textHeight() const { return textBounds().height; }

    // Around the characters from byte `offset` on, which should share a line: a gap for a picture, say.
    Rect rangeBounds(std::size_t offset, std::size_t length) const;

    // Lines count from 0. `scroll` is the first that shows, and `maxScroll` the first when the end shows.
    int lineCount() const;
    int scroll() const { return scroll_; }
    int maxScroll() const;
    void scrollTo(int line);

    // Calls `follow` with the address of each link that is clicked.
    Handle onLink(const Pointers& pointers, std::function<void(const std::string&)> follow);

protected:
    Rect contentBounds() const override;
    void drawContent(Painter& painter, const Placement& placement) const override;

private:
    template <class Value>
    void change(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        layout_.reset();
        raster_.invalidate();
        scroll_ = 0;
    }

    const TextLayout& layout() const;
    std::span<const TextLayout::Line> shownLines() const;
    double shiftDown() const;
    Rect inkArea() const;
    std::string linkAt(Point point) const;

    RichText text_;
    TextStyle style_;
    TextFrame frame_;
    int scroll_ = 0;
    mutable std::optional<TextLayout> layout_;  // made when it is first needed
    mutable Raster raster_;
};

}  // namespace brambleroo

/*
 * Shows a styled text through one cached layout, from which bounds, scrolling, link lookup and
 * drawing are worked out. A setter that changes a value drops the layout and returns to the first
 * line; the next use has the text fitted anew. The layout keeps its own coordinates, with scrolled
 * lines still in place, and `shiftDown` maps them to the field's, so a vertical place that crosses
 * over must be shifted once.
 */
#include "platform/text/text_field.h"

#include <algorithm>

#include "platform/input/pointers.h"
#include "platform/text/fit.h"
#include "platform/text/html.h"

namespace brambleroo {

TextField::TextField(Node& parent, const TextStyle& style, const TextFrame& frame, std::string_view text)
    : Node(parent), text_(RichText::plain(text)), style_(style), frame_(frame) {}

void TextField::setText(std::string_view text) {
    change(text_, RichText::plain(text));
}

void TextField::setHtml(std::string_view html) {
    change(text_, parseHtml(html));
}

Rect TextField::textBounds() const {
    Rect bounds = layout().bounds();
    bounds.y += shiftDown();
    return bounds;
}

Rect TextField::rangeBounds(std::size_t offset, std::size_t length) const {
    const std::string& laidOut = layout().text().text;
    const auto boundsAt = [&](std::size_t at) {
        return layout().characterBounds(characterStart(laidOut, at));
    };
    Rect bounds = boundsAt(offset);
    // The last byte may be inside a character; `boundsAt` goes back to where that character
    // begins.
    if (length > 0) bounds = bounds.united(boundsAt(offset + length - 1));
    bounds.y += shiftDown();
    return bounds;
}

int TextField::lineCount() const {
    return static_cast<int>(layout().lines().size());
}

int TextField::maxScroll() const {
    // Lines are dropped from the top until the rest fits: of five with room for two, two remain,
    // so the answer is 3.
    auto rest = layout().lines();
    while (linesWithin(rest, frame_.height) < rest.size()) rest = rest.subspan(1);
    return lineCount() - static_cast<int>(rest.size());
}

void TextField::scrollTo(int line) {
    raster_.change(scroll_, std::clamp(line, 0, maxScroll()));
}

Handle TextField::onLink(const Pointers& pointers, std::function<void(const std::string&)> follow) {
    return clicked.connect([this, &pointers, follow = std::move(follow)] {
        // A copy, so the address outlasts the layout if `follow` gives this field a new text.
        const std::string address = linkAt(pointers.positionIn(*this));
        if (!address.empty()) follow(address);
    });
}

std::string TextField::linkAt(Point point) const {
    const Point inLayout{point.x, point.y - shiftDown()};
    // The layout also finds characters in lines that are scrolled away or below the frame, so
    // those are ruled out first.
    if (inLayout.y < shownLines().front().bounds.y || inLayout.y >= shownLines().back().bounds.bottom())
        return {};
    const auto offset = layout().characterAt(inLayout);
    return offset ? layout().text().emphasisAt(*offset).link : "";
}

Rect TextField::contentBounds() const {
    return {0, 0, frame_.width > 0 ? frame_.width : layout().bounds().width,
            frame_.height > 0 ? frame_.height : layout().bounds().height};
}

void TextField::drawContent(Painter& painter, const Placement& placement) const {
    if (text().empty()) return;
    raster_.draw(painter, placement, inkArea(), [this](const Canvas& canvas) {
        layout().paint(canvas, shownLines(), {0, shiftDown()});
    });
}

const TextLayout& TextField::layout() const {
    if (!layout_) layout_ = fitText(text_, style_, frame_);
    return *layout_;
}

std::span<const TextLayout::Line> TextField::shownLines() const {
    const auto rest = layout().lines().subspan(scroll_);
    return rest.first(linesWithin(rest, frame_.height));
}

// From the layout's space to the field's.
double TextField::shiftDown() const {
    // Say the first shown line begins at 80, and 60 units of lines show in a frame 100 high.
    // Centred, the shift is 20 - 80 = -60, which puts that line at 20.
    const double top = shownLines().front().bounds.y;
    const double spare = frame_.height - (shownLines().back().bounds.bottom() - top);
    return (frame_.middle && frame_.height > 0 ? spare / 2 : 0) - top;
}

Rect TextField::inkArea() const {
    const double overhang = style_.size / 4;  // of accents and italics, beyond their line
    Rect area;
    for (const TextLayout::Line& line : shownLines()) area = area.united(line.bounds);
    // Compared before the area grows, so the overhang is not counted twice. A clipped area then
    // ends at the frame's right edge, while its left side keeps the overhang.
    const bool clipped = frame_.width > 0 && area.width > frame_.width + overhang;
    area = area.grown(overhang);
    if (clipped) area.width = frame_.width - area.x;
    area.y += shiftDown();
    return area;
}

}  // namespace brambleroo

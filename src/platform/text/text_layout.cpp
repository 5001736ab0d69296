/*
 * Has Pango shape and break a text at one nominal size, then stacks, aligns and paints the lines
 * itself in the caller's units. The constructor does all the layout: text, font and spans go in
 * first, then the width, and only then are the lines read. `toUnits` and `toPango` are the bridge
 * between the two scales. At least one line exists even for an empty text, which lookups and
 * callers that take the first line rely on. Lines point into the Pango layout, so they are valid
 * only as long as it is.
 */
#include "platform/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace brambleroo {
namespace {

constexpr const char* family = "PT Sans";

// Every text is set unhinted at this one size and scaled from there. So one font serves all sizes, and
// the longest line stays within Pango's integers.
constexpr int nominalSize = 32 * PANGO_SCALE;

// Fractions of a line's height, and of the type size.
constexpr double baseline = 0.95 / lineHeightPerSize;
constexpr double underlineDrop = 0.1;
constexpr double underlineThickness = 0.06;

PangoLayout* newLayout() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Glyph positions are scaled up or down later, and rounding them here would scale the error
    // too.
    pango_context_set_round_glyph_positions(context, false);
    PangoLayout* layout = pango_layout_new(context);
    // The layout holds its own reference to the context, so this one can go.
    g_object_unref(context);
    return layout;
}

void setFont(PangoLayout* layout, const TextStyle& style) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, family);
    pango_font_description_set_absolute_size(font, nominalSize);
    if (style.bold || style.font == boldFont) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    if (style.italic) pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// Running totals of each thread's own layouts; `workSoFar` reports those of the thread that calls
// it.
thread_local TextLayout::Work work;

// As a multiple of the style's size.
double relativeSize(const Emphasis& emphasis, const TextStyle& style) {
    // An emphasis without a size gives 1. For a style of 40, a size of 200 would be 5 times as
    // large and is held to 3. The style's size must not be zero here; the constructor raises it to
    // at least 1 first.
    return std::clamp(emphasis.size.value_or(style.size) / style.size, smallestEmphasis, 3.0);
}

// Only what changes the glyphs' shape or size goes to Pango. Colour, underline and link stay in
// the spans and are looked up by byte offset later.
void addSpan(PangoAttrList* list, const RichText::Span& span, const TextStyle& style) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = span.begin;
        attribute->end_index = span.end;
        pango_attr_list_insert(list, attribute);
    };
    const Emphasis& emphasis = span.emphasis;
    if (emphasis.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (emphasis.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (emphasis.size) add(pango_attr_scale_new(relativeSize(emphasis, style)));
}

void setSpans(PangoLayout* layout, const RichText& text, const TextStyle& style) {
    PangoAttrList* list = pango_attr_list_new();
    // Without a range of its own the attribute covers the whole text, so a word broken across
    // lines gets no hyphen.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    for (const RichText::Span& span : text.spans) addSpan(list, span, style);
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

template <class Item, class Visit>
void forEachIn(const GSList* list, Visit visit) {
    for (; list; list = list->next) visit(*static_cast<Item*>(list->data));
}

// The part of a line's spare room that goes to its left.
double share(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

}  // namespace

void TextLayout::Release::operator()(PangoLayout* layout) const {
    g_object_unref(layout);
}

TextLayout::TextLayout(RichText text, const TextStyle& style, const TextFrame& frame)
    : text_(std::move(text)), style_(style), layout_(newLayout()) {
    ++work.layouts;
    work.bytes += text_.text.size();
    // Must come before the spans and the width are set, since both divide by this size.
    style_.size = std::max(1.0, style_.size);
    // The base direction does not depend on the script a paragraph begins with; `stackLines` does
    // the aligning.
    pango_layout_set_auto_dir(layout_.get(), false);
    pango_layout_set_text(layout_.get(), text_.text.c_str(), -1);
    setFont(layout_.get(), style_);
    setSpans(layout_.get(), text_, style_);
    breakLines(frame);
    stackLines(frame.width);
}

void TextLayout::breakLines(const TextFrame& frame) {
    // With no width set, Pango breaks only at the text's own line breaks, and a clipped line runs
    // on past the frame.
    if (frame.width <= 0 || (!frame.wrap && frame.overflow == Overflow::clip)) return;
    pango_layout_set_width(layout_.get(), toPango(frame.width));
    // Breaks between words, and inside one only where it is too wide for a line by itself.
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    if (!frame.wrap) pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
}

void TextLayout::stackLines(double frameWidth) {
    double top = 0;
    forEachIn<PangoLayoutLine>(pango_layout_get_lines_readonly(layout_.get()), [&](PangoLayoutLine& line) {
        const std::size_t begin = line.start_index;
        // A break at the very end opens no line: "a\n" has one. The empty text begins at its end
        // too, but keeps its line because none came before.
        if (begin == text_.text.size() && !lines_.empty()) return;
        PangoRectangle extents;
        pango_layout_line_get_extents(&line, nullptr, &extents);
        // The height follows from the type size, not from Pango's extents, so a fallback font does
        // not shift the lines.
        const Rect bounds{0, top, toUnits(extents.width), typeSize(line) * lineHeightPerSize};
        lines_.push_back({bounds, begin, begin + line.length, &line});
        // Leading goes between lines only: the total height below ends at the last line's bottom.
        top = bounds.bottom() + style_.leading;
        bounds_.width = std::max(bounds_.width, bounds.width);
        bounds_.height = bounds.bottom();
    });
    // Alignment waits until all widths are known, since without a frame the widest line is the
    // room. A centred line of 200 in 600 starts at 200; one wider than the room starts at 0.
    const double room = frameWidth > 0 ? frameWidth : bounds_.width;
    const auto align = [&](Rect& rect) { rect.x = std::max(0.0, room - rect.width) * share(style_.align); };
    for (Line& line : lines_) align(line.bounds);
    align(bounds_);
}

double TextLayout::typeSize(const PangoLayoutLine& line) const {
    // Starts at 0 so that a line of small type only is lower than the style's. An empty line has
    // no runs to ask and takes the style's size.
    double largest = line.runs ? 0 : 1;
    forEachIn<PangoGlyphItem>(line.runs, [&](const PangoGlyphItem& run) {
        largest = std::max(largest, relativeSize(text_.emphasisAt(run.item->offset), style_));
    });
    return largest * style_.size;
}

TextLayout::Work TextLayout::workSoFar() {
    return work;
}

bool TextLayout::ellipsized() const {
    return pango_layout_is_ellipsized(layout_.get());
}

Rect TextLayout::characterBounds(std::size_t offset) const {
    // The last line that begins at or before the offset. The first begins at 0, so there is one to
    // step back to.
    const Line& line = *(std::ranges::upper_bound(lines_, offset, {}, &Line::begin) - 1);
    const auto edge = [&](bool trailing) {
        int x = 0;
        // An offset on a line break, or after a final one, is past the line's end and is read at
        // that end.
        pango_layout_line_index_to_x(line.glyphs, static_cast<int>(std::min(offset, line.end)), trailing, &x);
        return line.bounds.x + toUnits(x);
    };
    // In right-to-left script the trailing edge is to the left of the leading one, and the width
    // comes out negative until it is normalized.
    return Rect{edge(false), line.bounds.y, edge(true) - edge(false), line.bounds.height}.normalized();
}

std::optional<std::size_t> TextLayout::characterAt(Point point) const {
    const auto line =
        std::ranges::find_if(lines_, [&](const Line& each) { return each.bounds.contains(point); });
    // A point in the leading between two lines, or beside a line, meets no character.
    if (line == lines_.end()) return std::nullopt;
    int offset = 0;
    pango_layout_line_x_to_index(line->glyphs, toPango(point.x - line->bounds.x), &offset, nullptr);
    return offset;
}

std::size_t TextLayout::gapNear(double x) const {
    const Line& line = lines_.front();
    int offset = 0;
    int charactersPassed = 0;
    // Pango gives the character under x and, if x is in its farther half, how many characters to
    // step over to pass it. So the nearer gap is chosen, and never one inside a cluster.
    pango_layout_line_x_to_index(line.glyphs, toPango(x - line.bounds.x), &offset, &charactersPassed);
    const char* start = text_.text.c_str();
    return g_utf8_offset_to_pointer(start + offset, charactersPassed) - start;
}

void TextLayout::paint(const Canvas& canvas, std::span<const Line> lines, Point shift) const {
    for (const Line& line : lines) {
        // Painting moves the origin along the line stretch by stretch; restoring brings it back
        // for the next line.
        cairo_save(canvas.cairo);
        cairo_translate(canvas.cairo, line.bounds.x + shift.x,
                        canvas.snap(line.bounds.y + shift.y + line.bounds.height * baseline));
        paintLine(canvas, line);
        cairo_restore(canvas.cairo);
    }
}

// Fills the glyphs' outlines: Cairo's glyph cache would put each on a whole pixel and space them unevenly.
// A run of one font may hold several spans, and each stretch of one is painted in its own colour. (Pango
// would split the runs itself for an attribute of each span, but for each run it would look through all of
// them.)
void TextLayout::paintLine(const Canvas& canvas, const Line& line) const {
    forEachIn<PangoGlyphItem>(line.glyphs->runs, [&](const PangoGlyphItem& run) {
        PangoGlyphString& glyphs = *run.glyphs;
        const auto emphasisOf = [&](int glyph) {
            // Compares addresses, which is enough: each span has its own emphasis, and text
            // outside the spans shares a single one. Clusters count bytes from the start of the
            // run, hence the offset.
            return &text_.emphasisAt(run.item->offset + glyphs.log_clusters[glyph]);
        };
        for (int first = 0, end = 0; first < glyphs.num_glyphs; first = end) {
            while (end < glyphs.num_glyphs && emphasisOf(end) == emphasisOf(first)) ++end;
            // Borrows the run's arrays, so it must not be freed. Glyphs in spans A, A, B make one
            // stretch of two and one of one.
            PangoGlyphString stretch{end - first, glyphs.glyphs + first, glyphs.log_clusters + first, 0};
            paintGlyphs(canvas, *emphasisOf(first), run.item->analysis.font, stretch);
        }
    });
}

void TextLayout::paintGlyphs(const Canvas& canvas, const Emphasis& emphasis, PangoFont* font,
                             PangoGlyphString& glyphs) const {
    cairo_t* cairo = canvas.cairo;
    const double width = toUnits(pango_glyph_string_get_width(&glyphs));
    canvas.setColor(emphasis.color.value_or(style_.color));
    cairo_save(cairo);
    // The font is set at 32, so type of size 64 is scaled by 2.
    cairo_scale(cairo, toUnits(PANGO_SCALE), toUnits(PANGO_SCALE));
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, font, &glyphs);
    // The path keeps its place when the scale is undone; the underline and the step to the next
    // stretch need plain units.
    cairo_restore(cairo);
    cairo_fill(cairo);
    if (emphasis.underline) {
        // Follows the style's size, not the emphasis's, so it stays level across stretches of
        // different sizes.
        cairo_rectangle(cairo, 0, canvas.snap(style_.size * underlineDrop), width,
                        canvas.snapLength(style_.size * underlineThickness));
        cairo_fill(cairo);
    }
    // The next stretch starts where this one ends.
    cairo_translate(cairo, width, 0);
}

double TextLayout::toUnits(int pangoLength) const {
    // At size 64, the nominal 32 * PANGO_SCALE comes out as 64 units.
    return pangoLength * style_.size / nominalSize;
}

int TextLayout::toPango(double units) const {
    constexpr double limit = 1 << 30;
    // Rounds up, so that a frame exactly as wide as its text does not become a hair too narrow and
    // break it. The limit keeps very wide frames within an int, outside which the cast is
    // undefined.
    return static_cast<int>(std::clamp(std::ceil(units / style_.size * nominalSize), -limit, limit));
}

}  // namespace brambleroo

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/raster.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_style.h"

struct _PangoLayout;
struct _PangoLayoutLine;
struct _PangoFont;
struct _PangoGlyphString;

namespace brambleroo {

// An emphasis sets its text at no less than this share of its style's size.
inline constexpr double smallestEmphasis = 0.25;

// A text broken into lines, in stage units: the same in every window. The first one made loads the fonts.
class TextLayout {
public:
    struct Line {
        Rect bounds;
        std::size_t begin;  // bytes of the text
        std::size_t end;
        _PangoLayoutLine* glyphs;
    };

    // Sets the text to the frame's width. Its height is the caller's concern.
    TextLayout(RichText text, const TextStyle& style, const TextFrame& frame);

    // What the layouts made on this thread so far were given: the work of setting text.
    struct Work {
        std::size_t layouts = 0;
        std::size_t bytes = 0;
    };
    static Work workSoFar();

    const RichText& text() const { return text_; }
    const TextStyle& style() const { return style_; }

    // At least one, from y 0 down. A line break at the very end begins no line.
    std::span<const Line> lines() const { return lines_; }
    const Rect& bounds() const { return bounds_; }
    bool ellipsized() const;

    // Of the character that begins at `offset`. At the end of the text it has no width.
    Rect characterBounds(std::size_t offset) const;
    std::optional<std::size_t> characterAt(Point point) const;

    // The offset of the gap between characters that is nearest to `x` on the first line.
    std::size_t gapNear(double x) const;

    // Paints some of its lines, moved by `shift`.
    void paint(const Canvas& canvas, std::span<const Line> lines, Point shift) const;

private:
    struct Release {
        void operator()(_PangoLayout* layout) const;
    };

    void breakLines(const TextFrame& frame);
    void stackLines(double frameWidth);
    double typeSize(const _PangoLayoutLine& line) const;
    void paintLine(const Canvas& canvas, const Line& line) const;
    void paintGlyphs(const Canvas& canvas, const Emphasis& emphasis, _PangoFont* font,
                     _PangoGlyphString& glyphs) const;
    double toUnits(int pangoLength) const;
    int toPango(double units) const;

    RichText text_;
    TextStyle style_;
    std::unique_ptr<_PangoLayout, Release> layout_;
    std::vector<Line> lines_;
    Rect bounds_;
};

}  // namespace brambleroo

#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/painter.h"

namespace brambleroo {

// What a display tree asks of a painter in one frame, kept to be compared with another frame's and then
// handed on to the painter that draws. Two equal records draw the same pixels. What lands wholly outside the
// window is left out, so that it may change unseen. It draws every group aside and keeps what asks to be
// kept, but for one inside another, so it is for painters that can.
class PaintRecord : public Painter {
public:
    // Empties the record, keeping its memory, to answer as a painter of that resolution and quality whose
    // pixels show only in `window`.
    void restart(double pixelsPerUnit, Quality quality, const Rect& window);

    double pixelsPerUnit() const override { return pixelsPerUnit_; }
    Quality quality() const override { return quality_; }
    std::optional<Rect> window() const override { return window_; }
    void drawPicture(const Picture& picture, const Placement& placement, bool smoothing) override;
    void fillRect(const Rect& rect, Color color, const Placement& placement) override;
    void beginMask(const RoundedRect& mask, const Placement& placement) override;
    void endMask() override;
    bool beginGroup() override;
    void endGroup(double alpha) override;
    bool beginKept(const void* id) override;
    void endKept(double alpha) override;

    // Whether replaying makes the calls inside a kept drawing, or leaves them to a painter that draws each
    // kept drawing from `keptDrawings`.
    enum class Kept { replayed, leftOut };

    // Makes the same calls on `painter`. Every picture drawn must still be alive.
    void replay(Painter& painter, Kept kept = Kept::replayed) const;

    // What asks to be kept, in the order it is drawn.
    struct KeptDrawing;
    std::vector<KeptDrawing> keptDrawings() const;

    bool operator==(const PaintRecord& other) const;

    // The whole pixels by which this record draws what `other` draws, if it draws nothing else and was made
    // for the same window.
    std::optional<Point> movedFrom(const PaintRecord& other) const;
    // The same calls, `by` pixels away, as made for the same window.
    PaintRecord moved(Point by) const;

private:
    struct PictureStep {
        const Picture* picture;  // by the time that records are compared, it may be gone
        std::uint64_t revision;
        Placement placement;
        bool smoothing;

        bool operator==(const PictureStep& other) const {
            return revision == other.revision && placement == other.placement && smoothing == other.smoothing;
        }
    };
    struct RectStep {
        Rect rect;
        Color color;
        Placement placement;

        bool operator==(const RectStep&) const = default;
    };
    struct MaskStep {
        RoundedRect mask;
        Placement placement;

        bool operator==(const MaskStep&) const = default;
    };
    struct MaskEnd {
        bool operator==(const MaskEnd&) const = default;
    };
    struct GroupStep {
        bool operator==(const GroupStep&) const = default;
    };
    struct GroupEnd {
        double alpha;

        bool operator==(const GroupEnd&) const = default;
    };
    struct KeptStep {
        const void* id;

        bool operator==(const KeptStep&) const = default;
    };
    struct KeptEnd {
        double alpha;

        bool operator==(const KeptEnd&) const = default;
    };
    using Step =
        std::variant<PictureStep, RectStep, MaskStep, MaskEnd, GroupStep, GroupEnd, KeptStep, KeptEnd>;

    double pixelsPerUnit_ = 1;
    Quality quality_ = Quality::high;
    Rect window_;
    bool keeping_ = false;
    std::vector<Step> steps_;
};

// The calls inside a kept drawing, as a record of their own, and whether it is laid down at full strength
// straight on the window, in no mask or group.
struct PaintRecord::KeptDrawing {
    const void* id;
    PaintRecord drawing;
    bool laidDownWhole;
};

}  // namespace brambleroo

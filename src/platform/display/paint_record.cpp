/*
 * Records a painter's calls as a list of steps, to be compared with another record, shifted or
 * replayed on a real painter. restart sets the scale, quality and window and empties the list; the
 * drawing calls then append to it, leaving out pictures and rectangles that miss the window. Kept
 * drawings can be taken out as records of their own by keptDrawings, and movedFrom tells whether
 * one record is another shifted by whole pixels.
 */
#include "platform/display/paint_record.h"

#include <cmath>
#include <utility>

namespace brambleroo {
namespace {

// Joins several lambdas into one callable, so that std::visit picks the handler by the step's
// type. The using line is needed because call operators from different bases would otherwise be
// ambiguous.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

void PaintRecord::restart(double pixelsPerUnit, Quality quality, const Rect& window) {
    pixelsPerUnit_ = pixelsPerUnit;
    quality_ = quality;
    window_ = window;
    keeping_ = false;
    // Clearing keeps the vector's room, so a record used again need not allocate for as many steps
    // as before.
    steps_.clear();
}

void PaintRecord::drawPicture(const Picture& picture, const Placement& placement, bool smoothing) {
    const Rect area{0, 0, 1.0 * picture.width(), 1.0 * picture.height()};
    if (!placement.toPixels.map(area).overlaps(window_)) return;
    // The step holds the picture's address, so the picture must still exist when the record is
    // replayed. movedFrom compares the revision noted here and never follows the address.
    steps_.emplace_back(PictureStep{&picture, picture.revision(), placement, smoothing});
}

void PaintRecord::fillRect(const Rect& rect, Color color, const Placement& placement) {
    if (!placement.toPixels.map(rect).overlaps(window_)) return;
    steps_.emplace_back(RectStep{rect, color, placement});
}

void PaintRecord::beginMask(const RoundedRect& mask, const Placement& placement) {
    // Masks are recorded even when they miss the window, so that each endMask keeps its partner.
    steps_.emplace_back(MaskStep{mask, placement});
}

void PaintRecord::endMask() {
    steps_.emplace_back(MaskEnd{});
}

bool PaintRecord::beginGroup() {
    steps_.emplace_back(GroupStep{});
    return true;
}

void PaintRecord::endGroup(double alpha) {
    steps_.emplace_back(GroupEnd{alpha});
}

bool PaintRecord::beginKept(const void* id) {
    // Kept drawings do not nest. A request inside another gets false and leaves keeping_ set, so
    // the caller draws its parts into the outer one and must not call endKept for it.
    if (std::exchange(keeping_, true)) return false;
    steps_.emplace_back(KeptStep{id});
    return true;
}

void PaintRecord::endKept(double alpha) {
    keeping_ = false;
    steps_.emplace_back(KeptEnd{alpha});
}

// keeping_ is left out, as it only matters while recording.
bool PaintRecord::operator==(const PaintRecord& other) const {
    return pixelsPerUnit_ == other.pixelsPerUnit_ && quality_ == other.quality_ && window_ == other.window_ &&
           steps_ == other.steps_;
}

std::vector<PaintRecord::KeptDrawing> PaintRecord::keptDrawings() const {
    std::vector<KeptDrawing> drawings;
    int depth = 0;  // of masks and groups
    bool inside = false;
    for (const Step& step : steps_) {
        if (const auto* kept = std::get_if<KeptStep>(&step)) {
            // At first this only notes whether a mask or group is open around the drawing; the end
            // step then adds that its alpha must be 1. A drawing inside a group, or laid down at
            // 0.5, is therefore not whole.
            drawings.push_back({kept->id, {}, depth == 0});
            // The copy takes over the scale, quality and window, since comparisons between records
            // check those too.
            drawings.back().drawing.restart(pixelsPerUnit_, quality_, window_);
            inside = true;
        } else if (const auto* end = std::get_if<KeptEnd>(&step)) {
            drawings.back().laidDownWhole = drawings.back().laidDownWhole && end->alpha == 1;
            inside = false;
        } else if (inside) {
            // Masks and groups within a kept drawing belong to it and do not change depth, which
            // counts only those around it.
            drawings.back().drawing.steps_.push_back(step);
        } else if (std::holds_alternative<MaskStep>(step) || std::holds_alternative<GroupStep>(step)) {
            ++depth;
        } else if (std::holds_alternative<MaskEnd>(step) || std::holds_alternative<GroupEnd>(step)) {
            --depth;
        }
    }
    return drawings;
}

namespace {

Placement movedBy(Placement placement, Point by) {
    placement.toPixels.tx += by.x;
    placement.toPixels.ty += by.y;
    return placement;
}

}  // namespace

// Gives the whole-pixel shift that turns the other record into this one, or nothing if there is
// none. The scale, quality, window and number of steps must agree before the steps are compared in
// pairs.
std::optional<Point> PaintRecord::movedFrom(const PaintRecord& other) const {
    if (pixelsPerUnit_ != other.pixelsPerUnit_ || quality_ != other.quality_ || window_ != other.window_ ||
        steps_.size() != other.steps_.size())
        return std::nullopt;
    std::optional<Point> by;
    // Each step must be the other's, moved by the same whole pixels.
    const auto placedAlike = [&](const Placement& mine, const Placement& theirs) {
        const Point step{std::round(mine.toPixels.tx - theirs.toPixels.tx),
                         std::round(mine.toPixels.ty - theirs.toPixels.ty)};
        // The first placed step sets the shift, and the rest must fit it exactly. Going from a tx
        // of 10.25 to 13.25 gives 3 and matches; going to 13.5 also rounds to 3, but 13.25 is not
        // 13.5, so it fails.
        if (!by) by = step;
        return mine == movedBy(theirs, *by);
    };
    for (std::size_t index = 0; index < steps_.size(); ++index) {
        const Step& mine = steps_[index];
        const Step& theirs = other.steps_[index];
        // This check must come first, because std::get on the other step throws when the types
        // differ.
        if (mine.index() != theirs.index()) return std::nullopt;
        bool alike = true;
        if (const auto* picture = std::get_if<PictureStep>(&mine)) {
            const auto& was = std::get<PictureStep>(theirs);
            alike = picture->revision == was.revision && picture->smoothing == was.smoothing &&
                    placedAlike(picture->placement, was.placement);
        } else if (const auto* rect = std::get_if<RectStep>(&mine)) {
            const auto& was = std::get<RectStep>(theirs);
            alike = rect->rect == was.rect && rect->color == was.color &&
                    placedAlike(rect->placement, was.placement);
        } else if (const auto* mask = std::get_if<MaskStep>(&mine)) {
            const auto& was = std::get<MaskStep>(theirs);
            alike = mask->mask == was.mask && placedAlike(mask->placement, was.placement);
        } else {
            // The remaining steps carry no placement, so they must be equal as they stand.
            alike = mine == theirs;
        }
        if (!alike) return std::nullopt;
    }
    // Records that match without any placed step, such as two empty ones, count as not moved.
    return by.value_or(Point{});
}

// Masks move along with what they cut. The window stays and nothing is tested against it again, so
// a step left out while recording does not come back, however far the shift goes.
PaintRecord PaintRecord::moved(Point by) const {
    PaintRecord record = *this;
    for (Step& step : record.steps_) {
        if (auto* picture = std::get_if<PictureStep>(&step))
            picture->placement = movedBy(picture->placement, by);
        if (auto* rect = std::get_if<RectStep>(&step)) rect->placement = movedBy(rect->placement, by);
        if (auto* mask = std::get_if<MaskStep>(&step)) mask->placement = movedBy(mask->placement, by);
    }
    return record;
}

// Sends the steps to the painter in their recorded order. The ends are sent whatever beginGroup
// and beginKept answer, so the painter must accept both.
void PaintRecord::replay(Painter& painter, Kept kept) const {
    const Overloaded call{
        [&](const PictureStep& step) { painter.drawPicture(*step.picture, step.placement, step.smoothing); },
        [&](const RectStep& step) { painter.fillRect(step.rect, step.color, step.placement); },
        [&](const MaskStep& step) { painter.beginMask(step.mask, step.placement); },
        [&](const MaskEnd&) { painter.endMask(); },
        [&](const GroupStep&) { painter.beginGroup(); },
        [&](const GroupEnd& step) { painter.endGroup(step.alpha); },
        [&](const KeptStep& step) { painter.beginKept(step.id); },
        [&](const KeptEnd& step) { painter.endKept(step.alpha); },
    };
    bool inside = false;
    for (const Step& step : steps_) {
        // Leaving out drops only what lies between the two kept steps. Both of them still reach
        // the painter: the first is exempt from the skip, and the end clears inside before the
        // test.
        if (kept == Kept::leftOut) {
            if (std::holds_alternative<KeptStep>(step)) inside = true;
            if (std::holds_alternative<KeptEnd>(step)) inside = false;
            if (inside && !std::holds_alternative<KeptStep>(step)) continue;
        }
        std::visit(call, step);
    }
}

}  // namespace brambleroo

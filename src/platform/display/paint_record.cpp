#include "platform/display/paint_record.h"

#include <utility>

namespace brambleroo {
namespace {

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
    steps_.clear();
}

void PaintRecord::drawPicture(const Picture& picture, const Placement& placement, bool smoothing) {
    const Rect area{0, 0, 1.0 * picture.width(), 1.0 * picture.height()};
    if (!placement.toPixels.map(area).overlaps(window_)) return;
    steps_.emplace_back(PictureStep{&picture, picture.revision(), placement, smoothing});
}

void PaintRecord::fillRect(const Rect& rect, Color color, const Placement& placement) {
    if (!placement.toPixels.map(rect).overlaps(window_)) return;
    steps_.emplace_back(RectStep{rect, color, placement});
}

void PaintRecord::beginMask(const RoundedRect& mask, const Placement& placement) {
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

bool PaintRecord::beginKept(const void* id, Point shift) {
    if (std::exchange(keeping_, true)) return false;
    steps_.emplace_back(KeptStep{id, shift});
    return true;
}

void PaintRecord::endKept(double alpha) {
    keeping_ = false;
    steps_.emplace_back(KeptEnd{alpha});
}

bool PaintRecord::operator==(const PaintRecord& other) const {
    return pixelsPerUnit_ == other.pixelsPerUnit_ && quality_ == other.quality_ && window_ == other.window_ &&
           steps_ == other.steps_;
}

void PaintRecord::replay(Painter& painter) const {
    const Overloaded call{
        [&](const PictureStep& step) { painter.drawPicture(*step.picture, step.placement, step.smoothing); },
        [&](const RectStep& step) { painter.fillRect(step.rect, step.color, step.placement); },
        [&](const MaskStep& step) { painter.beginMask(step.mask, step.placement); },
        [&](const MaskEnd&) { painter.endMask(); },
        [&](const GroupStep&) { painter.beginGroup(); },
        [&](const GroupEnd& step) { painter.endGroup(step.alpha); },
        [&](const KeptStep& step) { painter.beginKept(step.id, step.shift); },
        [&](const KeptEnd& step) { painter.endKept(step.alpha); },
    };
    for (const Step& step : steps_) std::visit(call, step);
}

}  // namespace brambleroo

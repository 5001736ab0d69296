/*
 * Shows a catalogue picture by its handle and blinks by flipping its visibility as a process.
 */
#include "engine/display/graphic.h"

#include "engine/vandrix.h"
#include "platform/core/trace.h"

namespace brambleroo {

Vx_graphic::Vx_graphic(Node& parent, Vandrix& vx) : Node(parent), vx_(vx) {}

Vx_graphic::Vx_graphic(Node& parent, Vandrix& vx, std::string_view handle, std::string name)
    : Node(parent, std::move(name)), vx_(vx) {
    relink(handle);
}

void Vx_graphic::center() {
    isCentered_ = true;
    bitmap.center();
}

void Vx_graphic::relink(std::string_view handle) {
    bitmap.picture = vx_.graphic(handle);
    if (!bitmap.picture) trace("ALERT: You've referenced a 'graphic' source that is not loaded");
    // The new picture may differ in size, so the old centring would no longer fit.
    if (isCentered_) bitmap.center();
}

void Vx_graphic::playFlash() {
    vx_.addProcess(*this);
}

void Vx_graphic::stopFlash() {
    vx_.removeProcess(*this);
}

void Vx_graphic::idle() {
    constexpr int framesPerFlip = 20;
    // Flips at count 0, so a new node hides on its first step. The count outlives `stopFlash`, and
    // a later `playFlash` finishes the interrupted interval.
    if (idleCycle_ == 0) visible = !visible;
    idleCycle_ = (idleCycle_ + 1) % framesPerFlip;
}

}  // namespace brambleroo

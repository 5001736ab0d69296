/*
 * Plays the press feedback as two motions on one tween: the end of the shrinking starts the
 * growing back.
 */
#include "engine/display/button_graphic.h"

#include "engine/vandrix.h"

namespace brambleroo {
namespace {

constexpr Motion shrink{Property::scale, 1, 0.5, 0.1};
constexpr Motion regrow{Property::scale, 0.5, 1, 0.1};

}  // namespace

Button_Graphic::Button_Graphic(Node& parent, Vandrix& vx, std::string_view handle, std::string name)
    : Vx_graphic(parent, vx, handle, std::move(name)), feedback_(vx.platform.timeline, *this, shrink) {
    // Centred on the origin, so that the button shrinks towards its middle and not towards its
    // corner.
    center();
}

void Button_Graphic::move() {
    feedback_.start(shrink, [this] { moveBack(); });
}

void Button_Graphic::moveBack() {
    feedback_.start(regrow);
}

}  // namespace brambleroo

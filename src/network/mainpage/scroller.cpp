/*
 * Starts a drag when the list is pressed and ends it when the page reports a release or the
 * pointer leaving, then sends a list left too low back home.
 */
#include "network/mainpage/scroller.h"

namespace brambleroo {

Scroller::Scroller(Node& list, Node& page, Pointers& pointers, std::function<ScrollRange()> range)
    : list_(list), pointers_(pointers), range_(std::move(range)) {
    list.moveTo(listHome);
    listeners_.add(list.pressed.connect([this] { startMove(); }));
    listeners_.add(page.released.connect([this] { stopMove(); }));
    listeners_.add(page.pointerLeft.connect([this] { stopMove(); }));
}

void Scroller::reset() {
    drag_.reset();
    list_.moveTo(listHome);
}

void Scroller::startMove() {
    const ScrollRange range = range_();
    // The width of 0 holds x fixed. A range from -400 to 830 gives a height of 1230.
    drag_ = pointers_.startDrag(list_, {listHome.x, range.top, 0, range.bottom - range.top});
}

void Scroller::stopMove() {
    drag_.reset();
    // The range is asked again, as it may have changed during the drag.
    if (list_.y > range_().snapBack) list_.y = listHome.y;
}

}  // namespace brambleroo

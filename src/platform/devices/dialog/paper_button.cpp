/*
 * Builds its board around the node's origin, fits a shrinking label inside the margins and follows
 * presses by scaling the node, so board and label sink together.
 */
#include "platform/devices/dialog/paper_button.h"

namespace brambleroo {
namespace {

constexpr double labelSize = 58;
constexpr Size labelMargin{32, 6};
constexpr double heldScale = 0.95;

TextStyle labelStyle(bool standsOut) {
    return {boldFont, labelSize, standsOut ? paper::white.face : paper::ink, Align::center};
}

}  // namespace

PaperButton::PaperButton(Node& parent, const Rect& place, const std::string& label, bool standsOut)
    : Node(parent, label),
      label_(*this, labelStyle(standsOut),
             {place.width - 2 * labelMargin.width, place.height - 2 * labelMargin.height, false,
              Overflow::shrink, true},
             label) {
    moveTo(place.center());
    // With the origin in the middle, scaling keeps the button centred: a 300 by 100 place gives a
    // board that starts at -150, -50.
    const Rect board{-place.width / 2, -place.height / 2, place.width, place.height};
    paper::pasteBoard(board_, board, standsOut ? paper::red : paper::amber);
    label_.moveTo({board.x + labelMargin.width, board.y});
    listeners_.add(pressed.connect([this] { setScale(heldScale); }));
    // Leaving restores the size too, because a finger that slides off may be lifted elsewhere.
    for (Signal<>* letGo : {&released, &pointerLeft}) listeners_.add(letGo->connect([this] { setScale(1); }));
}

}  // namespace brambleroo

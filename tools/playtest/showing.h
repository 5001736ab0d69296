#pragma once

#include <vector>

#include "platform/display/stage.h"

namespace brambleroo {

// The nodes that reach the screen, bottom first: visible, not wholly faded, and neither folded flat nor
// outside the screen or a mask. One that merely lies under another still counts.
std::vector<const Node*> showingNodes(const Stage& stage);

}  // namespace brambleroo

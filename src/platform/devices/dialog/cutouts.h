#pragma once

#include "platform/devices/dialog/collage.h"
#include "platform/devices/dialog/palette.h"

// The things that dialogs are made of. Each is pasted with its own shadow.
namespace brambleroo::paper {

// Roughly `rect`, as cut with scissors, with a nick in its right side.
void pasteBoard(Collage& collage, const Rect& rect, Tones tones);

// Hangs from above the stage down to a knot at `end`.
void pasteRope(Collage& collage, Point end);

// Five in an arch.
void pasteStars(Collage& collage, Point center);

// Leaves, a berry and a blossom. With `side` 1 they lean to the right, with -1 to the left.
void pasteSprig(Collage& collage, Point root, double side);

}  // namespace brambleroo::paper

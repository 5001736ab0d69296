#pragma once

#include "platform/core/geometry.h"
#include "platform/display/picture.h"

namespace brambleroo {

// A veil whose every row is one colour may be folded into the pictures that move only sideways beneath it:
// each then carries the veil's rows itself, and looks as it would with the veil drawn over it, but the
// screen is spared a blended pass over all of its pixels in every frame.

// Whether each row of the veil is one colour.
bool variesOnlyDownwards(const Picture& veil);

// `picture` as it shows beneath `veil`, each placed on a common space by its matrix, neither of them turned.
// Smoothed, as the veil would be when drawn. Where the veil's rows end, its outermost row goes on.
Picture beneathVeil(const Picture& picture, const Matrix& pictureToCommon, const Picture& veil,
                    const Matrix& veilToCommon);

}  // namespace brambleroo

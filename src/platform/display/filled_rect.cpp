/*
 * Fills the normalized rectangle, so a negative width or height draws as it measures.
 */
#include "platform/display/filled_rect.h"

#include "platform/display/painter.h"

namespace brambleroo {

void FilledRect::drawContent(Painter& painter, const Placement& placement) const {
    painter.fillRect(contentBounds(), color, placement);
}

}  // namespace brambleroo

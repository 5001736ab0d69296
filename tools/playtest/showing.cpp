/*
 * Walks the node tree from the stage down, parents before children, and leaves out a whole branch
 * once its top node fails a test.
 */
#include "playtest/showing.h"

#include <algorithm>

namespace brambleroo {
namespace {

// The openings are a copy, so a node's mask limits the node and its descendants but not its
// siblings.
void collect(const Node& node, std::vector<Rect> openings, std::vector<const Node*>& found) {
    if (!node.visible || node.alpha <= 0 || node.scaleX == 0 || node.scaleY == 0) return;
    if (node.mask) openings.push_back(node.toStage().map(node.mask->rect));
    const Rect bounds = node.stageBounds();
    if (!std::ranges::all_of(openings, [&](const Rect& opening) { return opening.overlaps(bounds); })) return;
    found.push_back(&node);
    for (const Node* child : node.children()) collect(*child, openings, found);
}

}  // namespace

std::vector<const Node*> showingNodes(const Stage& stage) {
    std::vector<const Node*> found;
    collect(stage, {stage.shownArea()}, found);
    return found;
}

}  // namespace brambleroo
